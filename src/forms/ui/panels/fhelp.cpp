/*
 * Lays out three pairs of picture and button, both halves of a pair running the same action, and
 * carries out two of these actions here: the help topic and the calendar. Each builds a new widget
 * and hands it to showBeside, which owns it from then on and returns only once its window is
 * closed. The topic name is read at the click, so a host may set ptopic after construction.
 */
#include "forms/ui/panels/fhelp.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/help_topics.h"
#include "forms/refusal.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "forms/ui/panels/side_window.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QPlainTextEdit>

namespace qn {

FHelp::FHelp(StdForms& form) : QWidget{&form}, form_(form) {
    const struct {
        const char* button;
        const char* caption;
        const char* tip;
        const char* image;
        const char* file;
        StdForms::Action action;
    } tools[] = {
        {"cacul", "計算\\<X", "計算機", "Image1", "qncalc2.gif",
         [&runtime = form.runtime()] { succeeded(runtime, runtime.desktop().startCalculator()); }},
        {"qnhelp", "說明\\<Z", "操作說明", "Image3", "qnhelp2.gif", [this] { showTopic(); }},
        {"cale", "日曆\\<Y", "萬年曆", "Image2", "qncala2.gif", [this] { showCalendar(); }},
    };
    layout::Items items;
    for (const auto& tool : tools) {
        SCmdBtn* button = form.button(tool.button, tool.caption, tool.action);
        button->setToolTip(tool.tip);
        items.insert(items.end(), {form.picture(tool.image, tool.file, tool.action)->compact(), button});
    }
    setLayout(layout::row(items));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FHelp::showTopic() {
    // A blank topic does nothing and says nothing, while a lookup that fails shows its error in
    // place of the text window.
    if (isBlank(ptopic))
        return;
    const Result<QString> details = helpTopic(form_.runtime(), ptopic);
    if (!details)
        return showEntryMessage(form_.runtime(), details.error().message);
    auto* text = new QPlainTextEdit{*details};
    text->setReadOnly(true);
    text->setMinimumSize(560, 360);
    showBeside(form_, trim(ptopic), text);
}

void FHelp::showCalendar() {
    const Runtime& runtime = form_.runtime();
    auto* month = new QCalendarWidget;
    month->setLocale(QLocale{runtime.text("zh_TW", "en_US")});
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    month->setSelectedDate(runtime.clock().today());
    month->setMinimumSize(300, 192);
    setFontSize(*month, 14);
    showBeside(form_, runtime.text("萬年曆", "Calendar"), month);
    // Runs only after the calendar window has been closed, because showBeside waits for that. The
    // date picked there is not read back.
    form_.refresh();
}

} // namespace qn
