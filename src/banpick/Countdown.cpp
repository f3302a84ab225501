#include "banpick/BanPick.h"

#include "platform/Controls.h"
#include "platform/Numbers.h"

namespace bp {

void tickCountdown()
{
    // The count lives in the overlay label itself; it keeps counting while hidden.
    const int n = toInteger(text(WindowId::Overlay, "cd"));
    if (n <= 0)
        setText(WindowId::Overlay, "cd", QStringLiteral("0"));
    else
        setText(WindowId::Overlay, "cd", toText(static_cast<double>(n) - 1.0));
}

void startCountdown()
{
    setVisible(WindowId::Overlay, "cd", true);
    setText(WindowId::Overlay, "cd", text(WindowId::Backstage, "cd"));
}

void hideCountdown()
{
    setVisible(WindowId::Overlay, "cd", false);
}

} // namespace bp
