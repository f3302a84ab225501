/*
 * Entry points for the close-confirmation flow and the about window.
 */
#pragma once

namespace bp {

void openConfirmClose();
void cancelClose();
void closeConsole();
void openAbout();

} // namespace bp
