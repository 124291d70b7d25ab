/*
 * Builds ready-made rows of entry controls for forms. Each panel has the form create its boxes,
 * labels and buttons under numbered names and then takes them into its own layout, which makes
 * them children of the panel.
 */
#include "forms/ui/panels/entry_panels.h"

#include "forms/ui/entry/get_key.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"

#include <QBoxLayout>
#include <QSlider>

namespace qn {
namespace {

// Makes label and box pairs numbered from 1: "Stextbox" with a count of 2 gives Slabel1,
// Stextbox1, Slabel2 and Stextbox2, in that order. The closing stretch keeps them together at the
// start of the row.
template <typename Box>
QLayout* labelledBoxes(StdForms& form, const QString& name, int count) {
    layout::Items items;
    for (int i = 1; i <= count; ++i) {
        const QString number = QString::number(i);
        items.insert(items.end(), {form.label("Slabel" + number, "說明"), form.add<Box>(name + number)});
    }
    items.emplace_back(layout::stretch);
    return layout::row(items);
}

} // namespace

DbGetKey::DbGetKey(StdForms& form) : QWidget{&form} {
    setLayout(labelledBoxes<STextBox>(form, "Stextbox", 2));
}

Db3GetKey::Db3GetKey(StdForms& form) : QFrame{&form} {
    setFrameShape(StyledPanel);
    setLayout(labelledBoxes<STextBox>(form, "Stextbox", 3));
    // The margins can be set only now, as layout() is null until setLayout has run.
    layout()->setContentsMargins(look::gap, look::gap, look::gap, look::gap);
}

DbfGetKey::DbfGetKey(StdForms& form) : QWidget{&form} {
    setLayout(labelledBoxes<BGetKey>(form, "Bgetkey", 2));
}

DbwGetKey::DbwGetKey(StdForms& form) : QWidget{&form} {
    layout::Items items{form.add<SLabel>("Slabel1")};
    for (int i = 1; i <= 7; ++i) {
        // A date box takes only the digits of a day that exists.
        auto* box = form.add<STextBox>("Stextbox" + QString::number(i), QDate{});
        box->setColumns(10);
        items.emplace_back(box);
    }
    for (int i = 1; i <= 4; ++i) {
        SCmdBtn* button = form.button("Scmdbtn" + QString::number(i), "");
        button->setFixedWidth(look::finger);
        items.emplace_back(button);
    }
    items.emplace_back(layout::stretch);
    setLayout(layout::row(items));
    // Has to follow setLayout, which makes the boxes children of this panel; findChild would not
    // see them under the form. A hidden box takes no room in the row, but it keeps its name and
    // number, so the fourth box is still Stextbox4.
    findChild<QWidget*>("Stextbox3")->hide();
}

GetSlider::GetSlider(StdForms& form)
    : QWidget{&form}, Olecontrol1(new QSlider{Qt::Horizontal}), Getkey1(form.add<GetKey>("Getkey1", "目前刻度", 0)) {
    Olecontrol1->setObjectName("Olecontrol1");
    Olecontrol1->setMinimumSize(5 * look::finger, look::finger);
    Getkey1->Text1->setColumns(6);
    setLayout(layout::row({Olecontrol1, Getkey1}));
    // The link runs one way, from the slider to the box; typing in the box does not move the
    // slider here.
    connect(Olecontrol1, &QSlider::valueChanged, this, [this, &form](int value) {
        // When the form takes no input the slider can still be dragged, but the box keeps its
        // value.
        if (form.acceptsInput())
            Getkey1->Text1->setValue(value);
    });
}

// Starts without items, and adds to a plain QListWidget only the behaviour object made for it.
LBox::LBox(StdForms& form) : QListWidget{&form} {
    new EntryBehaviour{form, *this, EntryBehaviour::EditMenu};
}

} // namespace qn
