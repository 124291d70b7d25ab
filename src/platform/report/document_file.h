#pragma once

#include "platform/report/document.h"

// A saved document. Its XML form is
//
//     <report version="1" title="…" width="210" height="297"><page>
//         <field band="detail" place="10 30 40 6" size="10" bold="1" align="right" number="1234.5">1,234.50</field>
//
// with an element for each item; a date is in `date`, and a picture is its element's text, in Base64. Our own
// document is a signature, the XML's length in four bytes (the highest first) and the XML deflated.
namespace qn::report {

QByteArray toXml(const Document& document, const Progress& progress);
/// A document type declaration is refused, and with it every entity.
Result<Document> fromXml(const QByteArray& xml);

QByteArray packed(const QByteArray& xml);
Result<QByteArray> unpacked(const QByteArray& file);

} // namespace qn::report
