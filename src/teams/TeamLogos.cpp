#include "teams/Teams.h"

#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"

namespace bp {

namespace {

constexpr const char* kLogoDialog = "通用对话框1";

// The dialog keeps nothing between openings: each one starts from an empty file name.
FileDialogSettings logoDialogSettings()
{
    FileDialogSettings settings;
    settings.fileName = QString();
    settings.kind = 0;
    settings.filter = QStringLiteral("所有文件");
    settings.flags = 2;
    settings.title = QStringLiteral("打开图片文件");
    return settings;
}

} // namespace

void changeLogo(ConsoleState& state, Team team)
{
    setFileDialogSettings(WindowId::Backstage, kLogoDialog, logoDialogSettings());
    openFileDialog(WindowId::Backstage, kLogoDialog);
    // A cancel leaves the file name empty, so the read gives nothing and the team's logo is cleared.
    const QByteArray bytes = readFileBytes(fileDialogSettings(WindowId::Backstage, kLogoDialog).fileName);
    setPicture(WindowId::Backstage, controlsOf(team).logo, bytes);
    showTeamLogo(state, team);
    // Each open card takes the logo of the team on its side, so a lone open card never shows the other team's.
    showCardLogos();
}

void showTeamLogo(ConsoleState& state, Team team)
{
    const SideDisplays& shown = displaysOf(sideOf(team));
    const QByteArray logo = picture(WindowId::Backstage, controlsOf(team).logo);
    PictureSlot& overlayLogo = state.*shown.overlayLogoSlot;
    PictureSlot& interludeLogo = state.*shown.interludeLogoSlot;
    overlayLogo.setBackImage(logo);
    setVisible(WindowId::Overlay, shown.overlayLogo, true);
    overlayLogo.setBackType(BackType::FitCentred);
    interludeLogo.setBackImage(logo);
    setVisible(WindowId::Interlude, shown.interludeLogo, true);
    interludeLogo.setBackType(BackType::FitCentred);
}

void showCardLogos()
{
    const Side homeSide = sideOf(Team::Home);
    setPicture(displaysOf(homeSide).card, "logo", picture(WindowId::Backstage, controlsOf(Team::Home).logo));
    setPicture(displaysOf(otherSide(homeSide)).card, "logo", picture(WindowId::Backstage, controlsOf(Team::Away).logo));
}

} // namespace bp
