/*
 * Hands the command line to bp::runConsole and exits with its result.
 */
#include "app/Startup.h"

int main(int argc, char** argv)
{
    return bp::runConsole(argc, argv);
}
