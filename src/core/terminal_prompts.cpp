#include "core/terminal_prompts.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <array>
#include <istream>
#include <utility>

namespace qn {
namespace {

const char* const eraseLine = "\r\x1b[K";

QString nameOf(Answer button) {
    static constexpr std::array names{"", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
    return names.at(std::to_underlying(button));
}

Answer unattendedAnswer(const Box& box) {
    if (box.unattended != Answer::None)
        return box.unattended;
    for (const Answer harmless : {Answer::Cancel, Answer::No, Answer::Abort})
        if (std::ranges::count(box.buttons, harmless) > 0)
            return harmless;
    return box.buttons.front();
}

} // namespace

Answer TerminalPrompts::show(const Box& box) {
    print(box.text);
    if (box.buttons.size() == 1)
        return box.buttons.front();

    QStringList names;
    for (const Answer button : box.buttons)
        names << nameOf(button);
    while (const std::optional<QString> typed = ask(u'[' + names.join(u'/') + u']'))
        for (const Answer button : box.buttons)
            if (nameOf(button).startsWith(*typed, Qt::CaseInsensitive))
                return button;
    print(nameOf(unattendedAnswer(box)));
    return unattendedAnswer(box);
}

QString TerminalPrompts::chooseFile(const FileRequest& request) {
    print(request.title);
    const QString typed = ask(request.nameLabel + u':').value_or("");
    return typed.isEmpty() ? typed : QDir{request.folder}.absoluteFilePath(typed);
}

void TerminalPrompts::showWait(const QString& text) {
    if (!isScreen_)
        return;
    output_ << eraseLine + text.simplified().toStdString() << std::flush;
    waitStands_ = true;
}

void TerminalPrompts::clearWait() {
    if (std::exchange(waitStands_, false))
        output_ << eraseLine << std::flush;
}

void TerminalPrompts::print(const QString& text) {
    clearWait();
    output_ << withLineFeeds(text).toStdString() + '\n' << std::flush;
}

std::optional<QString> TerminalPrompts::ask(const QString& question) {
    output_ << question.toStdString() << ' ' << std::flush;
    std::string line;
    if (!input_ || !std::getline(*input_, line))
        return {};
    return QString::fromStdString(line).trimmed();
}

} // namespace qn
