#pragma once

#include <QLabel>

namespace qn::retail {

/// What a customer display shows, drawn in a fixed font on the display's colours. Its lines never wrap: the font
/// gives way to the width that the screen leaves, so that every line shows whole, full-width characters and all.
class DisplayText final : public QLabel {
public:
    explicit DisplayText(const QString& name);

    /// A heading that names the display, then its lines.
    void setLines(const QString& heading, const QStringList& lines);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QFont font_;
};

} // namespace qn::retail
