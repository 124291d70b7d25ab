/*
 * Places bands on pages by their heights alone, without looking at any row. `run` moves `top_`
 * down the page, and `makeRoom` closes the page and opens the next when a band would reach into
 * the foot. The result points at the form's bands, so the form must outlive it.
 */
#include "platform/report/pagination.h"
#include "platform/base/tr.h"

namespace qn::report {
namespace {

struct PaginationTexts {
    Q_DECLARE_TR_FUNCTIONS(PaginationTexts)
};

/// Sums of hundredths of a millimetre are not exact.
constexpr double slack = 0.001;

class Paginator {
public:
    Paginator(const Form& form, const Paper& paper)
        : form_(form), paper_(paper), footTop_(paper.size.height() - paper.margin - heightOf(BandKind::PageFoot)) {}

    Result<std::vector<std::vector<PlacedBand>>> run(std::size_t rowCount) {
        beginPage();
        const double columnWidth = (paper_.size.width() - 2 * paper_.margin) / paper_.columns;
        // Rows fill the columns from left to right, and `top_` moves once for each line of them: 7
        // rows in 3 columns take 3 lines.
        for (std::size_t row = 0; form_.band(BandKind::Detail) && row < rowCount;) {
            TRY(makeRoom(BandKind::Detail));
            for (int column = 0; column < paper_.columns && row < rowCount; ++column, ++row)
                pages_.back().push_back({form_.band(BandKind::Detail), {paper_.margin + column * columnWidth, top_}});
            top_ += heightOf(BandKind::Detail);
        }
        TRY(makeRoom(BandKind::Summary));
        place(BandKind::Summary);
        endPage();
        return std::move(pages_);
    }

private:
    double heightOf(BandKind kind) const { return form_.band(kind) ? form_.band(kind)->height : 0; }
    bool fits(BandKind kind) const { return top_ + heightOf(kind) <= footTop_ + slack; }

    void place(BandKind kind) {
        if (const Band* band = form_.band(kind))
            pages_.back().push_back({band, {paper_.margin, top_}});
        top_ += heightOf(kind);
    }

    void beginPage() {
        pages_.emplace_back();
        top_ = paper_.margin;
        if (pages_.size() == 1)
            place(BandKind::Title);
        place(BandKind::PageHead);
    }

    void endPage() {
        // The foot stands at the bottom however little the page holds.
        top_ = footTop_;
        place(BandKind::PageFoot);
    }

    Result<> makeRoom(BandKind kind) {
        if (fits(kind))
            return {};
        endPage();
        beginPage();
        // A fresh page has no title and may have room where the first had none. If it has not, a
        // further page would be no different, so the layout stops here.
        if (!fits(kind))
            return fail(Error::Invalid, PaginationTexts::tr("the bands are too high for the paper"));
        return {};
    }

    // Must stay declared above `footTop_`, whose initial value is computed through it.
    const Form& form_;
    const Paper& paper_;
    double footTop_;
    double top_ = 0;
    std::vector<std::vector<PlacedBand>> pages_;
};

} // namespace

Result<std::vector<std::vector<PlacedBand>>> paginate(const Form& form, const Paper& paper, std::size_t rowCount) {
    return Paginator{form, paper}.run(rowCount);
}

} // namespace qn::report
