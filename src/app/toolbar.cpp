#include "app/toolbar.h"

#include <QButtonGroup>
#include <QToolButton>

#include "app/artwork.h"

namespace zt {

namespace {

enum class Kind { Push, Category, Toggle };

struct Place {
    ToolButton id;
    int left;
    Kind kind;
    ToolIcon icon;
};

// Left edges: four groups, 24 pixels apart within a group and 7 pixels of gap between.
constexpr Place kPlaces[kToolButtonCount] = {
    {ToolButton::Newgame, 4, Kind::Push, ToolIcon::Newgame},
    {ToolButton::Load, 28, Kind::Push, ToolIcon::Load},
    {ToolButton::Save, 52, Kind::Push, ToolIcon::Save},
    {ToolButton::Stat, 76, Kind::Push, ToolIcon::Stat},
    {ToolButton::Exit, 100, Kind::Push, ToolIcon::Exit},
    {ToolButton::Humans, 132, Kind::Category, ToolIcon::Humans},
    {ToolButton::Anim, 156, Kind::Category, ToolIcon::Anim},
    {ToolButton::Tool, 180, Kind::Category, ToolIcon::Tool},
    {ToolButton::Build, 204, Kind::Category, ToolIcon::Build},
    {ToolButton::Fig, 228, Kind::Category, ToolIcon::Fig},
    {ToolButton::Twin, 252, Kind::Category, ToolIcon::Twin},
    {ToolButton::Konv, 276, Kind::Category, ToolIcon::Konv},
    {ToolButton::ABC, 300, Kind::Category, ToolIcon::ABC},
    {ToolButton::Select, 332, Kind::Push, ToolIcon::Select},
    {ToolButton::Up, 356, Kind::Push, ToolIcon::Up},
    {ToolButton::Down, 380, Kind::Push, ToolIcon::Down},
    {ToolButton::Tip, 404, Kind::Push, ToolIcon::Tip},
    {ToolButton::Sound, 436, Kind::Toggle, ToolIcon::Sound},
    {ToolButton::Rules, 461, Kind::Push, ToolIcon::Rules},
    {ToolButton::Info, 485, Kind::Push, ToolIcon::Info},
    {ToolButton::Zorbo, 509, Kind::Push, ToolIcon::Zorbo},
};

constexpr int kButtonSize = 25;
constexpr int kZorboWidth = 30;
constexpr int kButtonTop = 4;

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent), categories_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("toolPanel"));
    setAutoFillBackground(true);
    categories_->setExclusive(true);
    for (const Place& place : kPlaces) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIcon(ToolButtonIcon(place.icon));
        b->setIconSize(QSize(20, 20));
        b->setFocusPolicy(Qt::NoFocus);
        const int width = place.id == ToolButton::Zorbo ? kZorboWidth : kButtonSize;
        b->setGeometry(place.left, kButtonTop, width, kButtonSize);
        if (place.kind != Kind::Push) b->setCheckable(true);
        if (place.kind == Kind::Category)
            categories_->addButton(b, static_cast<int>(place.id) - kFirstCategoryButton);
        const ToolButton id = place.id;
        connect(b, &QToolButton::clicked, this, [this, id] { Q_EMIT clicked(id); });
        buttons_[static_cast<std::size_t>(place.id)] = b;
    }
    button(ToolButton::Sound)->setChecked(true);
    SetCategory(0);
}

void Toolbar::SetCategory(int group) { categories_->button(group)->setChecked(true); }

int Toolbar::category() const { return categories_->checkedId(); }

bool Toolbar::soundOn() const { return button(ToolButton::Sound)->isChecked(); }

void Toolbar::SetSoundOn(bool on) { button(ToolButton::Sound)->setChecked(on); }

void Toolbar::ApplyHints() {
    for (int i = 0; i < kToolButtonCount; ++i) {
        const auto id = static_cast<ToolButton>(i);
        button(id)->setToolTip(QString::fromStdString(ToolbarHint(id)));
    }
}

}  // namespace zt
