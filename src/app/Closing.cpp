/*
 * Opens and closes the modal confirm-close and about windows; confirming destroys the dialog, the
 * backstage window and each display window still loaded.
 */
#include "app/Closing.h"

#include "platform/Windows.h"

namespace bp {

void openConfirmClose()
{
    loadWindow(WindowId::ConfirmClose, Modality::Modal);
}

void cancelClose()
{
    destroyWindow(WindowId::ConfirmClose);
}

void closeConsole()
{
    destroyWindow(WindowId::ConfirmClose);
    destroyWindow(WindowId::Backstage);
    for (WindowId id : {WindowId::Overlay, WindowId::Interlude, WindowId::ScorePanel, WindowId::SurvivorCard,
                        WindowId::HunterCard, WindowId::Nameboard}) {
        // Only loaded windows are destroyed, so a display window that was never opened is skipped.
        if (isWindowLoaded(id))
            destroyWindow(id);
    }
}

void openAbout()
{
    loadWindow(WindowId::About, Modality::Modal);
}

} // namespace bp
