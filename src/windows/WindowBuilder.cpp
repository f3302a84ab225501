#include "windows/WindowBuilder.h"

#include "banpick/Catalogue.h"
#include "platform/BoundPictureBox.h"
#include "platform/FileDialogControl.h"
#include "platform/FormWindow.h"
#include "platform/PlainPictureBox.h"
#include "platform/TransparentLabel.h"
#include "windows/BuiltinPictures.h"
#include "windows/Fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QTimer>

#include <limits>

namespace bp {

namespace {

QColor colourOf(QRgb rgb)
{
    return qAlpha(rgb) == 0 ? QColor() : QColor::fromRgba(rgb);
}

Qt::Alignment horizontalOf(Align align)
{
    return align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

Qt::WindowFlags flagsOf(const WindowLayout& layout)
{
    if (layout.frame == Frame::None)
        return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint;
    // The operator's two long-lived console windows can be put out of the way.
    if (layout.id == WindowId::Backstage || layout.id == WindowId::ScorePanel)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

QSize clientSizeOf(const WindowLayout& layout)
{
    // Captured windows keep their exact size in device pixels; the broadcast takes them pixel for pixel.
    if (layout.captured || layout.frame == Frame::None)
        return {layout.width, layout.height};
    return {layout.width - kFrameWidth, layout.height - kFrameHeight};
}

QComboBox* makeComboBox(const ControlRow& row, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // The lists are fixed: typed text never becomes an item, and nothing completes or selects while typing.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(catalogueItems(row.extra.list));
    combo->setMaxVisibleItems(20);
    combo->setCurrentIndex(-1);
    return combo;
}

QObject* makeControl(const ControlRow& row, QWidget* window, const QHash<QString, QWidget*>& groups)
{
    QWidget* parent = row.group ? groups.value(QString::fromUtf8(row.group), window) : window;
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::Timer: {
        auto* timer = new QTimer(window);
        timer->setInterval(row.extra.periodMs);
        return timer;
    }
    case Kind::FileDialog:
        return new FileDialogControl(window);
    case Kind::GroupBox:
        widget = new QGroupBox(text, parent);
        break;
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        // Operator-typed names reach these labels; markup in them must show as typed, never render.
        label->setTextFormat(Qt::PlainText);
        if (row.align == Align::TopLeftWrapped) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
        } else {
            label->setAlignment(horizontalOf(row.align) | Qt::AlignVCenter);
        }
        widget = label;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case Kind::EditBox: {
        auto* edit = new QLineEdit(text, parent);
        // Edit boxes take any length; Qt would cut a write at 32,767 characters and then stay silent about it.
        edit->setMaxLength(std::numeric_limits<int>::max());
        widget = edit;
        break;
    }
    case Kind::ComboBox:
        widget = makeComboBox(row, parent);
        break;
    case Kind::CheckBox:
        widget = new QCheckBox(text, parent);
        break;
    case Kind::PlainPicture: {
        const auto mode = row.extra.fit == Fit::Stretch ? PlainPictureBox::Mode::Stretch : PlainPictureBox::Mode::Centre;
        auto* box = new PlainPictureBox(mode, colourOf(row.colour), parent);
        if (row.extra.picture != Builtin::None)
            box->setBytes(builtinBytes(row.extra.picture));
        widget = box;
        break;
    }
    case Kind::BoundPicture:
        widget = new BoundPictureBox(parent);
        break;
    case Kind::TransparentLabel:
        widget = new TransparentLabel(text, fontOf(row.font), colourOf(row.colour), horizontalOf(row.align), parent);
        break;
    }
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (row.kind != Kind::TransparentLabel)
        widget->setFont(fontOf(row.font));
    // Set explicitly, so a control reads as shown or hidden even before its window first appears.
    widget->setVisible(row.shown == Shown::Yes);
    return widget;
}

} // namespace

BuiltWindow buildWindow(WindowId id)
{
    const WindowLayout& layout = layoutOf(id);
    auto* window = new FormWindow(clientSizeOf(layout), colourOf(layout.background),
                                  windowBackground(layout.backgroundPicture), flagsOf(layout));
    window->setWindowTitle(QString::fromUtf8(layout.caption));
    window->setFont(fontOf(FontId::Gui));
    if (layout.ownIcon)
        window->setWindowIcon(QIcon(QPixmap::fromImage(builtinImage(Builtin::Icon))));
    window->move(layout.left, layout.top);
    // The frameless broadcast screens cannot be brought back once gone, so a stray shortcut must not close them.
    window->setClosable(layout.frame != Frame::None);

    BuiltWindow built{window, {}};
    QHash<QString, QWidget*> groups;
    for (const ControlRow& row : layout.controls) {
        QObject* control = makeControl(row, window, groups);
        const QString name = QString::fromUtf8(row.name);
        control->setObjectName(name);
        if (row.kind == Kind::GroupBox)
            groups.insert(name, static_cast<QWidget*>(control));
        built.controls.emplace_back(name, control);
    }
    return built;
}

} // namespace bp

namespace bp {

void installWindows()
{
    QApplication::setFont(fontOf(FontId::Gui));
    setWindowFactory(buildWindow);
}

} // namespace bp
