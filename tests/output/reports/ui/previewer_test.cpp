#include "fixture.h"
#include "output/reports/ui/frm_options.h"
#include "output/reports/ui/page_view.h"
#include "output/reports/ui/previewer.h"

#include "platform/base/bytes.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

// The input that zlib is given is never written.
#define ZLIB_CONST
#include <zlib.h>

#include <iostream>

namespace qn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Preview : public ReportFormTest {
protected:
    /// Runs the script as the user of the window that this run code opens.
    void inWindow(int code, const std::function<void()>& script) {
        whenShown<PreviewWindow>([&](PreviewWindow& shown) {
            window = &shown;
            view = shown.findChild<PageView*>();
            script();
            click("cmdQuit");
        });
        must(xReport2(runtime, code, job, 0, 0, {}, nTotpage));
    }

    void click(const char* name) const { user::click(window->findChild<QWidget*>(name)); }

    /// An empty name or range is left as the dialog proposes it.
    void convert(const char* button, const QString& name = {}, const QString& range = {}) {
        whenShown<FrmOptions>([&](FrmOptions& dialog) {
            user::type(name);
            if (!range.isEmpty()) {
                user::click(dialog.findChild<QWidget*>("optPages"), {8, 12});
                user::type(range);
            }
            screenshot(dialog, "export_options");
            user::press(Qt::Key_Return);
        });
        click(button);
    }

    void open(const QString& name) {
        whenShown<QFileDialog>([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(name);
            user::press(Qt::Key_Return);
        });
        click("Command1");
    }

    PreviewWindow* window = nullptr;
    PageView* view = nullptr;
};

/// Of the dark pixels, counted in whole black ones.
double inkOf(const QImage& image) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    return ink;
}

/// The white of the sheet, as much of it as is in view.
QRect sheetIn(const QImage& image) {
    QRect sheet;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                sheet |= QRect{x, y, 1, 1};
    return sheet;
}

TEST_F(Preview, PagesZoomsAndFinds) {
    inWindow(run_code::preview, [&] {
        EXPECT_EQ(window->findChild<QWidget*>("cmdPrint"), nullptr);
        user::doubleClick(window->findChild<QWidget*>("txtPage"));
        user::type("4");
        user::press(Qt::Key_Return);
        EXPECT_EQ(view->page(), 4);
        view->setFocus();
        click("cmdLast");
        click("cmdPrevious");
        EXPECT_EQ(view->page(), 6);
        click("cmdZoomIn");
        EXPECT_EQ(view->percent(), 150);
        window->findChild<QComboBox*>("cboZoom")->setCurrentIndex(0);
        user::press(Qt::Key_PageDown);
        EXPECT_EQ(view->page(), 7);

        user::press(Qt::Key_F, Qt::ControlModifier);
        user::type("商行12");
        user::press(Qt::Key_Return);
        EXPECT_EQ(view->page(), 1);
        click("cmdFind");
        EXPECT_EQ(view->page(), 3);
        EXPECT_EQ(view->found()->text, "許功蓋商行120");
        user::type("x");
        user::press(Qt::Key_F3);
        EXPECT_THAT(prompts.messages(), ElementsAre("找不到:商行12x"));
    });
}

TEST_F(Preview, PrintsTheChosenPages) {
    inWindow(run_code::toFile, [&] {
        window->showNormal();
        window->resize(1366, 700);
        whenOpen("getppage", choosingPages("6-2"));
        click("cmdPrint");
        EXPECT_EQ(takePages(), "23456");
        whenOpen("getppage", [](StdForms&) { user::press(Qt::Key_Escape); });
        click("cmdPrint");
        EXPECT_FALSE(folder.exists("paper.pdf"));
        screenshot(*window, "previewer");

        desktop.absent = true;
        click("qnmailbtn");
        EXPECT_THAT(prompts.messages(), ElementsAre("電子郵件服務程式未安裝完整,請洽硬體資訊人員"));
    });
}

TEST_F(Preview, EachButtonWritesItsFormat) {
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"Command5", "output.xlsx", "PK"},        {"Command2", "output.DOC", "{\\rtf1"},
        {"Command3", "output.PDF", "%PDF"},       {"Command4", "output.HTML", "<!DOCTYPE html>"},
        {"txtbtn", "output.TXT", "\xEF\xBB\xBF"}, {"Xffbtn", "output.XFF", "QNREPORT"}};
    inWindow(run_code::toFile, [&] {
        for (const auto& [button, file, beginning] : buttons) {
            prompts.waits.clear();
            convert(button, {}, "3-7");
            EXPECT_TRUE(folder.read(file).startsWith(beginning)) << file;
            EXPECT_EQ(prompts.waits.filter("3  -7").size() == 1, QString{file} != "output.HTML") << file;
        }
        EXPECT_EQ(takePages("output.PDF"), "34567");
        EXPECT_THAT(prompts.messages(), IsEmpty());

        folder.write("bad.XFF", "x");
        open("bad.XFF");
        EXPECT_THAT(prompts.messages(), ElementsAre(folder.path("bad.XFF") + ": not a report document"));
        open("output.XFF");
        EXPECT_EQ(view->pageCount(), 5);
        whenShown<FrmOptions>([](FrmOptions&) { user::press(Qt::Key_Return); });
        must(static_cast<Previewer*>(window)->cmdExport("XML"));
        EXPECT_EQ(folder.read("output.XML").count("<page>"), 5);
    });
}

/// One of our packed documents whose XML would be `megabytes` of zero bytes, though it says that it holds 1 MB. Each
/// piece that ends in a full flush stands alone, so the same piece deflated once is repeated.
QByteArray packedBomb(int megabytes) {
    constexpr int piece = 4 << 20;
    const QByteArray zeros(piece, '\0');
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
    const auto deflated = [&] {
        QByteArray out(static_cast<qsizetype>(deflateBound(&stream, piece)), '\0');
        stream.next_in = reinterpret_cast<const Bytef*>(zeros.data());
        stream.avail_in = piece;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        EXPECT_EQ(deflate(&stream, Z_FULL_FLUSH), Z_OK);
        out.truncate(out.size() - stream.avail_out);
        return out;
    };
    QByteArray bomb = QByteArray{"QNREPORT1\n"} + QByteArray::fromStdString(toBigEndian(1 << 20, 4)) + deflated();
    const QByteArray next = deflated();
    deflateEnd(&stream);
    const int pieces = megabytes / (piece >> 20);
    for (int i = 1; i < pieces; ++i)
        bomb += next;
    // The last, empty block, and the checksum of so many zeros.
    const std::int64_t length = std::int64_t{pieces} * piece;
    return bomb + QByteArray{"\x03\x00", 2} + QByteArray::fromStdString(toBigEndian(length % 65521 << 16 | 1, 4));
}

// Run by the test below, in a process of its own under a cap on its memory.
TEST_F(Preview, DISABLED_OpensTheDocumentThatItsEnvironmentNames) {
    inWindow(run_code::toFile, [&] {
        open(qEnvironmentVariable("QN_DOCUMENT"));
        std::cout << "[[" << prompts.messages().join(u'\n').toStdString() << "]]" << std::flush;
    });
}

TEST_F(Preview, APackedDocumentIsUnpackedOnlyUpToALimit) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves far more address space than the cap allows";
#endif
    // 2 MB that unpack to 2 GB, and unpacked in full before they were refused.
    const QByteArray bomb = packedBomb(2048);
    ASSERT_LT(bomb.size(), 3 << 20);
    folder.write("bomb.XFF", bomb);
    // Under the cap a sound document opens, and the bomb is refused as it passes the limit. With one malloc arena,
    // the threads do not each reserve 64 MB of address space, so the cap measures what the document takes.
    const QString cap = QString::number(640 << 20);
    const auto openUnderCap = [&](const QString& name) {
        return runProgram("env", {"QN_DOCUMENT=" + folder.path(name), "MALLOC_ARENA_MAX=1", "prlimit", "--as=" + cap,
                                  QCoreApplication::applicationFilePath(),
                                  "--gtest_filter=Preview.DISABLED_OpensTheDocumentThatItsEnvironmentNames",
                                  "--gtest_also_run_disabled_tests", "--gtest_brief=1"});
    };
    inWindow(run_code::toFile, [&] { convert("Xffbtn"); });
    const ProgramRun sound = openUnderCap("output.XFF");
    EXPECT_EQ(sound.status, 0) << sound.errors.toStdString();
    EXPECT_TRUE(sound.output.contains("[[]]")) << sound.output.toStdString();
    const ProgramRun refused = openUnderCap("bomb.XFF");
    EXPECT_EQ(refused.status, 0) << refused.errors.toStdString();
    EXPECT_TRUE(refused.output.contains("[[" + folder.path("bomb.XFF") +
                                        ": the document unpacks to more than the 256 MB that a report document may "
                                        "hold]]"))
        << refused.output.toStdString();
    EXPECT_EQ(folder.read("bomb.XFF"), bomb);
}

TEST_F(Preview, TheWorkbookAddsUpToTheReportsTotal) {
    saveForm("list", "detail 6\n"
                     "field 0 0 40 6 right picture==camopic | amount\n"
                     "summary 6\n"
                     "field 0 0 40 6 right picture==camopic sum | amount\n"
                     "label 50 0 20 6 | 總計\n");
    // The picture of amounts with 0, 1 and 2 decimals. Each amount rounded as shown would add up to one more in the
    // last place than the total.
    const std::tuple<const char*, Decimal, const char*> cases[] = {
        {"9,999", 105.5_d, "105.5 0: 317 = 317"},
        {"9,999.9", 0.45_d, "0.45 0.0: 1.4 = 1.4"},
        {"9,999.99", 2.125_d, "2.125 0.00: 6.38 = 6.38"},
    };
    for (const auto& [picture, amount, found] : cases) {
        rows = Cursor::inMemory(*Structure::parse({"amount N(10,3)"}), {{amount}, {amount}, {amount}});
        settings.setVariable("camopic", picture);
        inWindow(run_code::toFile, [&] { convert("Command5"); });
        // The cells hold the amounts as stored; the sheet shows them, and their sum, rounded as the report does.
        const QString sheet = runPython(R"(
import openpyxl, decimal
sheet = openpyxl.load_workbook("output.xlsx").active
cells = [row[0] for row in sheet.iter_rows() if isinstance(row[0].value, (int, float))]
*amounts, total = cells
places = len(amounts[0].number_format.partition(".")[2])
shown = lambda number: str(decimal.Decimal(repr(round(number, 9))).quantize(
    decimal.Decimal(1).scaleb(-places), decimal.ROUND_HALF_UP))
print(f"{amounts[0].value} {amounts[0].number_format}: {shown(sum(cell.value for cell in amounts))} = "
      f"{shown(total.value)}"))",
                                        folder.path());
        EXPECT_EQ(sheet.trimmed(), found) << picture;
    }
}

TEST_F(Preview, BoldTextLooksAsInThePdf) {
    inWindow(run_code::toFile, [&] {
        convert("Command3", {}, "1-1");
        auto* zoom = window->findChild<QComboBox*>("cboZoom");
        for (const int shown : {PageView::fitPage, 100}) {
            zoom->setCurrentIndex(zoom->findData(shown));
            screenshot(*window, QString{"previewer_bold_%1"}.arg(shown == PageView::fitPage ? "whole_page" : "100"));
            const QImage screen = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect sheet = sheetIn(screen);
            const double scale = shown > 0 ? 96 / 25.4 * shown / 100 : sheet.width() / 210.0;
            // The sample's title, 發票明細表 in bold.
            const QRect title = QRectF{10 * scale, 10 * scale, 190 * scale, 10 * scale}.toRect();
            // The same page of the PDF at the same scale, drawn by a reader of its own.
            runProgram("pdftoppm", {"-r", QString::number(scale * 25.4), "-gray", "-singlefile", "output.PDF", "page"},
                       folder.path());
            const QImage printed{folder.path("page.pgm")};
            ASSERT_FALSE(printed.isNull());
            const double ink = inkOf(screen.copy(title.translated(sheet.topLeft())));
            const double inPdf = inkOf(printed.copy(title));
            // The two embolden a little differently; a smeared title has twice the ink.
            EXPECT_GT(inPdf, 100);
            EXPECT_GT(ink / inPdf, 0.8) << shown << ": " << ink << " on screen, " << inPdf << " in the PDF";
            EXPECT_LT(ink / inPdf, 1.4) << shown << ": " << ink << " on screen, " << inPdf << " in the PDF";
        }
    });
}

TEST_F(Preview, PicturesAreDoneOnlyWhenEveryPageIsSaved) {
    rows = sampleRows(100);
    inWindow(run_code::toFile, [&] {
        convert("Command6", {}, "2-2");
        EXPECT_THAT(prompts.messages(), ElementsAre("轉檔完成,共轉    3張,主檔名為:output1.JPG...."));
        EXPECT_EQ(QImage{folder.path("output3.JPG")}.size(), QSize(1654, 2339));

        folder.write("list.jpg2.JPG/in the way", {});
        convert("Command6", "list.jpg");
        ASSERT_EQ(prompts.boxes.size(), 2);
        EXPECT_EQ(prompts.boxes[1].icon, Box::Icon::Stop);
        EXPECT_TRUE(prompts.boxes[1].text.contains("list.jpg2.JPG"));
    });
}

TEST_F(Preview, TheOptionsDialogEndsOnlyByItsButtons) {
    settings.set(setting::english, '!');
    CusOptions options{"2-3", "BMP", "c:\\out\\list.v2.pdf"};
    whenShown<FrmOptions>([](FrmOptions& dialog) {
        screenshot(dialog, "export_options_english");
        dialog.close();
        user::click(dialog.findChild<QWidget*>("optAll"), {8, 12});
        user::press(Qt::Key_G, Qt::AltModifier);
        user::waitUntil([&] { return !dialog.isVisible(); });
    });
    FrmOptions{runtime, options, conversionHint(runtime, "XLS")}.exec();
    EXPECT_EQ(options.cPagescope + options.cTarget + u' ' + options.cOutputFile, "XLS list.v2.xlsx");

    whenShown<FrmOptions>([](FrmOptions&) { user::press(Qt::Key_Escape); });
    FrmOptions{runtime, options, {}}.exec();
    EXPECT_EQ(options.cOutputFile, "");
}

} // namespace
} // namespace qn
