#include "core/terminal_prompts.h"

#include "platform/base/tr.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <array>
#include <istream>
#include <utility>

namespace qn {
namespace {

struct TerminalPromptsTexts {
    Q_DECLARE_TR_FUNCTIONS(TerminalPromptsTexts)
};

const char* const eraseLine = "\r\x1b[K";

QString nameOf(Answer button) {
    static constexpr std::array names{"", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
    return names.at(std::to_underlying(button));
}

/// The button's word in the user's language.
QString shownName(Answer button) {
    static constexpr std::array names{"",
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "ok"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "cancel"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "abort"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "retry"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "ignore"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "yes"),
                                      QT_TRANSLATE_NOOP("TerminalPromptsTexts", "no")};
    const char* name = names.at(std::to_underlying(button));
    return *name ? TerminalPromptsTexts::tr(name) : QString{};
}

/// An answer may begin the button's English word or be its word in the user's language. An empty one is none.
bool answers(const QString& typed, Answer button) {
    return !typed.isEmpty() &&
           (nameOf(button).startsWith(typed, Qt::CaseInsensitive) || shownName(button).startsWith(typed));
}

Answer harmlessAnswer(const Box& box) {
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
        names << shownName(button);
    // Without an input nobody is meant to answer, and the box takes what it would take on a screen after its
    // minute. Just Enter, or an input that ends before an answer that we understand, agrees to nothing.
    Answer answer = input_ ? harmlessAnswer(box) : box.unattended;
    if (answer == Answer::None)
        answer = harmlessAnswer(box);
    while (const std::optional<QString> typed = ask(u'[' + names.join(u'/') + u']')) {
        if (typed->isEmpty())
            break;
        for (const Answer button : box.buttons)
            if (answers(*typed, button))
                return button;
    }
    print(shownName(answer));
    return answer;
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
