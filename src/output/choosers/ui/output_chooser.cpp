/*
 * Lays the choice of destination and its buttons in one row on the host form. Printer set-up and
 * leaving the form are wired here, and the choice starts at `run_code::preview`, so only the print
 * button is left to wire.
 */
#include "output/choosers/ui/output_chooser.h"

#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "output/printer_button.h"
#include "output/reports/ui/runners.h"

#include <QBoxLayout>

namespace qn {

PChoiceP::PChoiceP(StdForms& form)
    : QWidget{&form}, devset(form.add<OpKey>("devset", QStringList{"印表機", "螢光幕", "檔  案"})),
      goprnbtn(form.button("goprnbtn", "確 定")),
      prnsetbtn(form.button("prnsetbtn", "設 定", [&form] { pressPrinterSetUp(form.runtime()); })),
      exitbtn(form.button("exitbtn", "結 束", [&form] { form.release(); })) {
    devset->setValue(run_code::preview);
    setLayout(layout::row({form.label("Label1", "輸出方式"), devset, goprnbtn, prnsetbtn, exitbtn}));
}

} // namespace qn
