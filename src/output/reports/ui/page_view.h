#pragma once

#include "platform/report/document.h"

#include <QAbstractScrollArea>

#include <memory>

namespace qn {

/// Shows one page of a document at a time. Scrolling on past its end turns the page.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // In place of a zoom in per cent.
    static constexpr int fitWidth = 0;
    static constexpr int fitPage = -1;

    explicit PageView(QWidget* parent = nullptr);

    /// Keeps the page and the scroll position, where the new document has them.
    void setDocument(std::shared_ptr<const report::Document> document);
    int pageCount() const { return document_->pageCount(); }
    /// From 1.
    int page() const { return page_ + 1; }
    void showPage(int page);

    void setZoom(int zoom);
    /// The zoom in force, also when it is fitted.
    int percent() const;

    /// Marks the next text that holds this one in any case, going round at the end. False when none does.
    bool findNext(const QString& text);
    /// Null when nothing is marked.
    const report::Item* found() const;

Q_SIGNALS:
    void pageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double pixelsPerMillimetre() const;
    QRectF sheet() const;
    void fitScrollBars();
    bool turnAtEdge(int direction);
    void mark(int page, int item);

    std::shared_ptr<const report::Document> document_ = std::make_shared<report::Document>();
    int page_ = 0;
    int found_ = -1; ///< among the items of the page
    int zoom_ = fitWidth;
};

} // namespace qn
