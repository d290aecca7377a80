#include "app/toolbar.h"

#include <QButtonGroup>
#include <QToolButton>

#include "artwork/artwork.h"

namespace zt {

namespace {

enum class Kind { Push, Category, Toggle };

// Each ToolButton needs a row: an id without one would leave its slot in buttons_ null, and
// ApplyHints goes through every slot.
struct Place {
    ToolButton id;
    int left;
    Kind kind;
};

// Left edges: four groups, 24 pixels apart within a group and 7 pixels of gap between.
constexpr Place kPlaces[kToolButtonCount] = {
    {ToolButton::Newgame, 4, Kind::Push},     {ToolButton::Load, 28, Kind::Push},
    {ToolButton::Save, 52, Kind::Push},       {ToolButton::Stat, 76, Kind::Push},
    {ToolButton::Exit, 100, Kind::Push},      {ToolButton::Humans, 132, Kind::Category},
    {ToolButton::Anim, 156, Kind::Category},  {ToolButton::Tool, 180, Kind::Category},
    {ToolButton::Build, 204, Kind::Category}, {ToolButton::Fig, 228, Kind::Category},
    {ToolButton::Twin, 252, Kind::Category},  {ToolButton::Konv, 276, Kind::Category},
    {ToolButton::ABC, 300, Kind::Category},   {ToolButton::Select, 332, Kind::Push},
    {ToolButton::Up, 356, Kind::Push},        {ToolButton::Down, 380, Kind::Push},
    {ToolButton::Tip, 404, Kind::Push},       {ToolButton::Sound, 436, Kind::Toggle},
    {ToolButton::Rules, 461, Kind::Push},     {ToolButton::Info, 485, Kind::Push},
    {ToolButton::Zorbo, 509, Kind::Push},
};

constexpr int kButtonSize = 25;
constexpr int kZorboWidth = 30;
constexpr int kButtonTop = 4;
static_assert(kPlaces[kToolButtonCount - 1].left + kZorboWidth + kPlaces[0].left == Toolbar::kWidth);

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent), categories_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("toolPanel"));
    setAutoFillBackground(true);
    categories_->setExclusive(true);
    for (const Place& place : kPlaces) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIcon(ToolButtonIcon(place.id));
        b->setIconSize(QSize(20, 20));
        b->setFocusPolicy(Qt::NoFocus);
        const int width = place.id == ToolButton::Zorbo ? kZorboWidth : kButtonSize;
        b->setGeometry(place.left, kButtonTop, width, kButtonSize);
        if (place.kind != Kind::Push) b->setCheckable(true);
        // Group ids are category numbers, not ToolButton values: Humans is button 5 and gets id 0,
        // ABC is button 12 and gets id 7.
        if (place.kind == Kind::Category)
            categories_->addButton(b, static_cast<int>(place.id) - kFirstCategoryButton);
        const ToolButton id = place.id;
        // Qt changes the checked state before it emits clicked, so a receiver that asks category()
        // or soundOn() gets the new value. setChecked() emits no clicked, so changes made from
        // code stay silent.
        connect(b, &QToolButton::clicked, this, [this, id] { Q_EMIT clicked(id); });
        buttons_[static_cast<std::size_t>(place.id)] = b;
    }
    button(ToolButton::Sound)->setChecked(true);
    SetCategory(0);
}

// The group must be 0..7, the ids given out in the constructor. Checking one button releases the
// previous one through the exclusive group.
void Toolbar::SetCategory(int group) {
    categories_->button(group)->setChecked(true);
}

int Toolbar::category() const {
    return categories_->checkedId();
}

bool Toolbar::soundOn() const {
    return button(ToolButton::Sound)->isChecked();
}

void Toolbar::SetSoundOn(bool on) {
    button(ToolButton::Sound)->setChecked(on);
}

// A tooltip is stored as a finished string, so this has to run again after a language change, and
// once at the start, since the constructor sets none.
void Toolbar::ApplyHints() {
    for (int i = 0; i < kToolButtonCount; ++i) {
        const auto id = static_cast<ToolButton>(i);
        button(id)->setToolTip(QString::fromStdString(ToolbarHint(id)));
    }
}

}  // namespace zt
