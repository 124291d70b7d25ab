#pragma once

#include "platform/report/form.h"

// A report or label form as readable text, one line for each row of its table:
//
//     # A comment.
//     paper PAPERSIZE=9 ORIENTATION=0 MARGIN=10
//     head 20
//         label 0 0 190 10 size=16 bold centre | 銷售明細
//         field 150 10 40 5 right | "第 " + pageno + " 頁,共 " + pagecount + " 頁"
//         line 0 19 190 0
//     detail 6
//         field 0 0 30 6 | recpno
//         field 150 0 40 6 right picture=9,999.99 | tamount
//     summary 8
//         field 150 1 40 6 right picture=9,999.99 sum | tamount
//
// The bands are `title`, `head`, `detail`, `foot` and `summary`, each with its height. The lines below a band are its
// `label`, `field`, `line`, `box` and `picture` elements: left, top, width and height in millimetres, options, and
// after the bar the text or the script expression. See `Element` and `Paper` for the options and keys.
namespace qn::report {

inline constexpr const char* paperWord = "paper";

/// One line in its parts, as the designer shows them.
struct FormLine {
    enum Length { Left, Top, Width, Height };

    QString kind;
    std::array<QString, 4> lengths; ///< a band has only the last
    QString options;                ///< for the paper, its keys
    QString text;
};

std::vector<FormLine> linesOf(const Form& form);
Result<> addLine(Form& form, const FormLine& line);

/// The error names the line.
Result<Form> parseForm(const QString& text);

} // namespace qn::report
