/*
 * Builds the tables that describe settings pages. The functions for entries fill in the fields
 * that matter to their kind and leave the rest at the defaults of `Entry`; the entries are then
 * gathered into lines, sections and a page. Nothing is loaded or drawn here: a click is merely
 * kept as a function for later.
 */
#include "forms/pages/page.h"

namespace qn::page {

Entry options(const QString& name, const QString& label, const Place& place, const QStringList& captions) {
    // Options are stored from 0, so three captions make 2 the highest number.
    const int most = static_cast<int>(captions.size()) - 1;
    return {.kind = Entry::Options, .name = name, .label = label, .place = place, .captions = captions, .most = most};
}

// The caption goes into `captions`, as `label` is the text before a control. The stored number is
// 0 or 1.
Entry check(const QString& name, const QString& caption, const Place& place) {
    return {.kind = Entry::Check, .name = name, .place = place, .captions = {caption}, .most = 1};
}

Entry digit(const QString& name, const QString& label, const Place& place, int most) {
    return {.kind = Entry::Digit, .name = name, .label = label, .place = place, .most = most};
}

Entry numbers(const QString& name, const QString& label, const Place& place, int most) {
    return {.kind = Entry::Numbers, .name = name, .label = label, .place = place, .most = most};
}

Entry text(const QString& name, const QString& label, const Place& place) {
    return {.kind = Entry::Text, .name = name, .label = label, .place = place};
}

Entry bound(const QString& name, const QString& label, const QString& source) {
    return {.kind = Entry::Bound, .name = name, .label = label, .source = source};
}

Entry button(const QString& name, const QString& caption, Action click) {
    return {.kind = Entry::Button, .name = name, .captions = {caption}, .action = std::move(click)};
}

Entry picture(const QString& name, const QString& file, const QString& tip, Action click) {
    return {.kind = Entry::Picture, .name = name, .source = file, .captions = {tip}, .action = std::move(click)};
}

// The kind stays `Words`, which comes after `Text` in the enumeration, so `holdsSetting` is false
// and the entry has no place to load or store.
Entry label(const QString& text) {
    return {.label = text};
}

Entry note(const QString& text) {
    return {.note = text};
}

Section lines(std::vector<Line> lines, int column) {
    return {.lines = std::move(lines), .column = column};
}

Section framed(const QString& title, std::vector<Line> lines, int column) {
    return {.title = title, .lines = std::move(lines), .column = column};
}

Page simplePage(const QString& caption, std::vector<Line> lines) {
    return {caption, {{.lines = std::move(lines)}}};
}

} // namespace qn::page
