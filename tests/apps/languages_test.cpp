#include "apps/fixture.h"
#include "common/routines.h"
#include "core/init.h"
#include "core/positions.h"
#include "core/ui/main_window.h"
#include "core/ui/message_window.h"
#include "core/ui/translations.h"
#include "core/ui/window_prompts.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"
#include "output/ui/print_bar.h"
#include "platform/base/paths.h"
#include "platform/table/workspace.h"
#include "schema/ui/routines.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <thread>

namespace qn {
namespace {

bool hasChinese(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

/// A failure that a user can meet, the command that meets it, and what its text must say in each language.
struct FailurePath {
    const char* what;
    QStringList command;
    QString subject;
    QString chinese; ///< a part of the Chinese text
    QString english; ///< a part of the English one
    std::function<void()> damage = [] {};
    std::function<void()> repair = [] {};
    /// How the launcher runs: in the fixture's way, or with the arguments in a shell of its own.
    std::function<ProgramRun(const QStringList&)> launcher = {};
    bool readsSwitch = true; ///< false where the settings themselves cannot be read
};

/// The settings as the earlier Windows program stored them: one variable of 32 bytes' header and its value, and
/// mostly the closing 0x1A.
QByteArray earlierSettings(const QByteArray& name = "_XSYSMARK", bool closed = true) {
    QByteArray header(32, '\0');
    header.replace(0, name.size(), name);
    header[11] = static_cast<char>(0xC3);
    header[16] = 4;
    return header + "0000" + (closed ? "\x1a" : "");
}

struct Languages : Programs {
    /// The launcher in a mount namespace of its own, where the message folder is a disk that is full.
    ProgramRun onFullDisk(const QStringList& arguments) const {
        return mounted("mount -t tmpfs -o size=4k tmpfs xml/C0401 && head -c 4096 /dev/zero > xml/C0401/filler",
                       arguments);
    }

    /// The launcher where the message folder is a disk that cannot be written. As root, mode bits would not stop us.
    ProgramRun onReadOnlyDisk(const QStringList& arguments) const {
        return mounted("mount --bind xml/C0401 xml/C0401 && mount -o remount,bind,ro xml/C0401", arguments);
    }

    /// The launcher in a mount namespace of its own, after the mounts that a shell command makes.
    ProgramRun mounted(const QString& mounts, const QStringList& arguments) const {
        const QString script = mounts + " && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                        "QN_KEY_FILE=\"$0\" \"$@\"";
        return runProgram("unshare",
                          QStringList{"--mount", "--map-root-user", "sh", "-c", script, folder.path("secrets.key"),
                                      QN_PROGRAMS "/launcher"} +
                              arguments,
                          folder.path());
    }

    ProgramRun withoutOpeners(const QStringList& arguments) const {
        return runProgram("env",
                          QStringList{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                      "QN_KEY_FILE=" + folder.path("secrets.key"), "PATH=/nowhere",
                                      QN_PROGRAMS "/launcher"} +
                              arguments,
                          folder.path());
    }

    void damage(const QString& file, qint64 at, const QByteArray& bytes) const {
        QFile opened{folder.path(file)};
        ASSERT_TRUE(opened.open(QIODevice::ReadWrite));
        opened.seek(at);
        opened.write(bytes);
    }

    /// Fills the field of the first row of a table with stars, as another program writes a number too wide for it.
    void starField(const QString& file, const QByteArray& name) const {
        const QByteArray table = folder.read(file);
        const int headerLength = static_cast<uchar>(table[8]) | static_cast<uchar>(table[9]) << 8;
        int offset = 1; // after the deletion flag
        for (int at = 32; table[at] != '\r'; at += 32) {
            const int width = static_cast<uchar>(table[at + 16]);
            if (table.mid(at, 11).startsWith(name + '\0')) {
                damage(file, headerLength + offset, QByteArray(width, '*'));
                return;
            }
            offset += width;
        }
        ADD_FAILURE() << "no field " << name.toStdString();
    }

    void editSettings(const std::function<void(QJsonObject&)>& edit) const {
        QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
        edit(settings);
        folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
    }

    /// A file as it was before a case damaged it.
    std::function<void()> restorer(const QString& file) const {
        return [this, file, kept = folder.read(file)] { folder.write(file, kept); };
    }
};

TEST_F(Languages, EachFailureSpeaksChineseOrEnglishAndNamesItsSubject) {
    launch({"sql", "insert into outp (recpno, recpdate, tradetime) values ('AB1', '2024-05-17', '10:30');"
                   "insert into opitem (recpno, pkno) values ('AB1', 1);"
                   "insert into goods (goodno, goodname, rem) values ('G1', '茶', 'a long note');"
                   "insert into company (titleno, idno, titlename) values ('01', '12345678', 'Shop')"});
    folder.write("note.xls", "");
    std::optional<Child> holder;
    // Another process that holds the goods table for a minute.
    const auto holdGoods = [&] {
        holder.emplace([&] {
            const Paths paths{folder.path()};
            Workspace tables{paths};
            const auto held = tables.open(folder.path("data/GOODS.DBF"), Access::Exclusive);
            EXPECT_TRUE(held.has_value());
            std::this_thread::sleep_for(std::chrono::minutes{1});
        });
        std::this_thread::sleep_for(std::chrono::seconds{1});
    };
    // The language is that of the settings, which cannot be read: Chinese.
    const auto unreadSettings = [&](const char* what, const QString& chinese, std::function<void()> damage) {
        return FailurePath{what, {"sql", "select 1"}, "sysinit.ovl",           chinese,
                           "",   std::move(damage),   restorer("sysinit.ovl"), {},
                           false};
    };

    const std::vector<FailurePath> cases{
        {"missing table", {"reindex", "notable"}, "notable", "找不到這個資料表", "there is no such table"},
        {"missing table of our databases",
         {"sql", "select phrasename from phrase"},
         "phrase",
         "請執行 launcher do autondx，以暫存目錄 BAK\\ 按「結構更新」",
         "run launcher do autondx and press Data update with the code BAK\\",
         [&] { QFile::rename(folder.path("data/PHRASE.DBF"), folder.path("phrase.kept")); },
         [&] { QFile::rename(folder.path("phrase.kept"), folder.path("data/PHRASE.DBF")); }},
        {"missing field",
         {"sql", "select nofield from outp"},
         "nofield",
         "OUTP.DBF 沒有欄位 nofield",
         "there is no field nofield in OUTP.DBF"},
        {"missing record",
         {"do", "recptranxml", "FIN", "C0401"},
         "FIN",
         "OUTP.DBF：發票號碼 FIN：找不到這筆記錄",
         "OUTP.DBF: invoice number FIN: there is no such record"},
        {"row refused by its key",
         {"sql", "insert into opitem (recpno, pkno) values ('AB1', 1)"},
         "opitem",
         "發票號碼 'AB1'、序號 1",
         "invoice number 'AB1' and line serial 1"},
        {"missing allowance",
         {"do", "recptranxml", "FIN", "D0401"},
         "FIN",
         "OBRECP.DBF：折讓單號 FIN：找不到這筆記錄",
         "OBRECP.DBF: allowance number FIN: there is no such record"},
        {"statement with a fault", {"sql", "selec 1"}, "selec", "附近有錯誤", "is wrong near"},
        {"statement cut short", {"sql", "select (1"}, "", "沒有寫完整", "ends before it is complete"},
        {"unknown function", {"sql", "select foo(1)"}, "foo", "沒有函數", "there is no function"},
        {"other complaint of the SQL engine",
         {"sql", "select 1 union select 1, 2"},
         "UNION",
         "無法執行這個指令",
         "the statement cannot be run"},
        {"character that code page 950 lacks",
         {"sql", "insert into goods (goodno, goodname) values ('G2', '\U0001F600')"},
         "GOODS.DBF",
         "欄位 goodname",
         "field goodname"},
        {"line number beyond its field",
         {"sql", "insert into opitem (recpno, line_no) values ('AB1', 1000)"},
         "OPITEM.DBF",
         "最大為 999.9",
         "whose largest is 999.9"},
        {"damaged table",
         {"sql", "select goodname from goods"},
         "GOODS.DBF",
         "表頭修復",
         "repair the table's header",
         [&] { damage("data/GOODS.DBF", 4, QByteArray(4, '\xff')); },
         restorer("data/GOODS.DBF")},
        {"table of no known type",
         {"sql", "select goodname from goods"},
         "GOODS.DBF",
         "launcher do FixTable",
         "launcher do FixTable",
         [&] { damage("data/GOODS.DBF", 0, "\x99"); },
         restorer("data/GOODS.DBF")},
        {"header repair of a table of no known type",
         {"do", "UFIXDBF", "data\\GOODS.DBF"},
         "GOODS.DBF",
         "launcher do FixTable",
         "launcher do FixTable",
         [&] { damage("data/GOODS.DBF", 0, "\x99"); },
         restorer("data/GOODS.DBF")},
        {"amount that another program wrote too wide",
         {"do", "recptranxml", "AB1", "C0401"},
         "saleamo",
         "無法讀取",
         "cannot be read",
         [&] { starField("data/OUTP.DBF", "SALEAMO"); },
         restorer("data/OUTP.DBF")},
        {"line amount that the message cannot hold",
         {"do", "recptranxml", "AB1", "C0401"},
         "AB1",
         "opitem 第 1 行：訊息的 Amount",
         "line 1 of opitem: the message's Amount",
         [&] {
             launch({"sql", "insert into opitem (recpno, line_no, tradeqty, saleprice, tax2price) "
                            "values ('AB1', 1, 999999999, 999999999, 999999999)"});
         },
         [&] {
             launch({"sql", "delete from opitem where recpno = 'AB1'"});
         }},
        {"garbled memo",
         {"sql", "select rem from goods"},
         "GOODS.FPT",
         "備註檔已損壞：第 8 區塊的備註內容已損壞。launcher do UFIXFPT 無法修復這種損壞；請從 launcher do backup7",
         "is garbled. launcher do UFIXFPT does not mend this; put the table's .DBF and .FPT back together from the "
         "back-up that launcher do backup7 made",
         [&] { damage("data/GOODS.FPT", 512, QByteArray(8, '\xff')); },
         restorer("data/GOODS.FPT")},
        {"memo longer than its file",
         {"sql", "select rem from goods"},
         "GOODS.FPT",
         "GOODS.FPT 會讓這筆備註變成空白",
         "GOODS.FPT makes it read blank",
         [&] { damage("data/GOODS.FPT", 516, QByteArray::fromHex("00100000")); },
         restorer("data/GOODS.FPT")},
        {"memo beyond any of ours",
         {"sql", "select rem from goods"},
         "GOODS.FPT",
         "超過本系統任何備註都不會達到的 16 MB。launcher do UFIXFPT 無法修復",
         "more than the 16 MB that any memo of ours holds. launcher do UFIXFPT does not mend this",
         [&] {
             QByteArray memos = folder.read("data/GOODS.FPT");
             memos.replace(516, 4, QByteArray::fromHex("01000001"));
             folder.write("data/GOODS.FPT", memos.leftJustified(520 + 0x1000001, '\0'));
         },
         restorer("data/GOODS.FPT")},
        {"damaged index of another program's table",
         {"reindex", "xcomp"},
         "XCOMP.DBF",
         "本系統無法重建",
         "cannot be rebuilt here",
         [&] {
             folder.write("data/XCOMP.DBF", folder.read("data/COMPANY.DBF"));
             folder.write("data/XCOMP.CDX", folder.read("data/COMPANY.CDX"));
             damage("data/XCOMP.CDX", 0, QByteArray(4, '\xff'));
         },
         [&] {
             QFile::remove(folder.path("data/XCOMP.DBF"));
             QFile::remove(folder.path("data/XCOMP.CDX"));
         }},
        {"full disk",
         {"do", "recptranxml", "AB1", "C0401"},
         "C0401_v31_AB1.xml",
         "磁碟空間不足",
         "the disk is full",
         [] {},
         [] {},
         [&](const QStringList& arguments) { return onFullDisk(arguments); }},
        {"message folder that cannot be written",
         {"do", "recptranxml", "AB1", "C0401"},
         folder.path("xml/C0401") + " ",
         "資料夾 " + folder.path("xml/C0401") + " 無法寫入：磁碟為唯讀",
         "The folder " + folder.path("xml/C0401") + " cannot be written: the disk is read-only",
         [] {},
         [] {},
         [&](const QStringList& arguments) { return onReadOnlyDisk(arguments); }},
        {"table held by another process",
         {"reindex", "goods"},
         "GOODS.DBF",
         "使用中",
         "in use",
         holdGoods,
         [&] { holder.reset(); }},
        {"memo repair of a table held by another process",
         {"do", "UFIXFPT", "data\\GOODS.FPT"},
         "GOODS.DBF",
         "使用中",
         "in use",
         holdGoods,
         [&] { holder.reset(); }},
        {"message that cannot be written",
         {"do", "recptranxml", "AB1", "C0401"},
         "C0401_v31_AB1.xml",
         "這是資料夾，不是檔案",
         "it is a folder, not a file",
         [&] { QDir{folder.path("xml/C0401")}.mkdir("C0401_v31_AB1.xml"); },
         [&] { QDir{folder.path("xml/C0401")}.rmdir("C0401_v31_AB1.xml"); }},
        {"missing outside program",
         {"do", "excelopen", "note.xls"},
         "note.xls",
         "沒有安裝 xdg-open 或 gio；請安裝 Debian 套件 xdg-utils",
         "xdg-open or gio is not installed; install the Debian package xdg-utils",
         [] {},
         [] {},
         [&](const QStringList& arguments) { return withoutOpeners(arguments); }},
        {"script that uses a name it lacks",
         {"do", "bad"},
         "bad.js",
         "foo 沒有定義",
         "foo is not defined",
         [&] { folder.write("prg/bad.js", "foo(1)"); },
         [&] { QFile::remove(folder.path("prg/bad.js")); }},
        {"script that stops",
         {"do", "bad"},
         "bad.js",
         "程式檔執行時發生錯誤",
         "the script stopped with an error",
         [&] { folder.write("prg/bad.js", "null.x"); },
         [&] { QFile::remove(folder.path("prg/bad.js")); }},
        {"key file that is not one",
         {"sql", "select nofield from outp"},
         "secrets.key",
         "不是金鑰檔",
         "not a key file",
         [&] {
             QJsonObject settings = QJsonDocument::fromJson(folder.read("sysinit.ovl")).object();
             settings["sealed"] = QJsonObject{{"_xftppwd", "c2VhbGVk"}};
             folder.write("sysinit.ovl", QJsonDocument{settings}.toJson());
             folder.write("secrets.key", "not a key");
         },
         [&, settings = folder.read("sysinit.ovl")] {
             folder.write("sysinit.ovl", settings);
             QFile::remove(folder.path("secrets.key"));
         }},
        unreadSettings("damaged settings file", "中的 sysinit.ovl", [&] { folder.write("sysinit.ovl", "{"); }),
        unreadSettings("settings that hold a number where a text belongs",
                       "sysinit.ovl：設定 _xsysmark 存的是數字，應該是文字。請把這個檔案移到別處",
                       [&] { editSettings([](QJsonObject& json) { json["_xsysmark"] = 5; }); }),
        unreadSettings("settings without a temporary folder",
                       "sysinit.ovl：暫存目錄（設定 _xtemppath）是空白的。請用文字編輯器打開這個檔案，在 "
                       "\"_xtemppath\": 後面的引號中填入暫存目錄",
                       [&] { editSettings([](QJsonObject& json) { json["_xtemppath"] = ""; }); }),
        unreadSettings("settings whose sealed passwords are damaged",
                       "sysinit.ovl：檔案中加密保存的密碼（「sealed」項目）已損壞。",
                       [&] { editSettings([](QJsonObject& json) { json["sealed"] = 3; }); }),
        unreadSettings("settings cut short", "行（設定 _x",
                       [&] {
                           const QByteArray settings = folder.read("sysinit.ovl");
                           folder.write("sysinit.ovl", settings.left(settings.size() / 2));
                       }),
        unreadSettings("settings far too large", "sysinit.ovl 有 17.0 MB，而一家公司的設定檔只有幾百 KB",
                       [&] { folder.write("sysinit.ovl", folder.read("sysinit.ovl") + QByteArray(17 << 20, ' ')); }),
        unreadSettings("settings of the earlier binary format", "launcher do advmark",
                       [&] { folder.write("sysinit.ovl", earlierSettings()); }),
        unreadSettings("settings of the earlier binary format without their end, a name filling its field",
                       "launcher do advmark",
                       [&] { folder.write("sysinit.ovl", earlierSettings("_XCPYAESKEY", false)); }),
    };

    for (const FailurePath& path : cases)
        for (const bool english : {false, true}) {
            setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
            path.damage();
            const ProgramRun failed = path.launcher ? path.launcher(path.command) : run("launcher", path.command);
            path.repair();
            const QString& text = failed.errors;
            const bool inEnglish = english && path.readsSwitch;
            const std::string said = path.what + std::string{english ? " (English): " : ": "} + text.toStdString();
            EXPECT_EQ(failed.status, 1) << said;
            EXPECT_TRUE(text.contains(path.subject)) << said;
            // A message is named by the file the user knows, not also by the folder that it was written in.
            for (const QString colon : {": ", "："})
                EXPECT_FALSE(text.contains(folder.path("xml/C0401") + colon)) << said;
            EXPECT_EQ(hasChinese(text), !inEnglish) << said;
            EXPECT_TRUE(text.contains(inEnglish ? path.english : path.chinese)) << said;
            // A result code is the program's, not the user's.
            EXPECT_FALSE(text.contains(QRegularExpression{"[(（]-\\d+[)）]"})) << said;
            // The words of the file's format are not the user's.
            for (const QString word : {"物件", "JSON", "object"})
                EXPECT_FALSE(text.contains(word)) << said;
            // The reason does not repeat what its frame says.
            for (const QString& line : text.split('\n'))
                EXPECT_LE(line.count(u"無法寫入"), 1) << said;
        }
}

TEST_F(Languages, TheLauncherAsksAndHelpsInTheUsersLanguage) {
    launch({"sql", "select 1"});
    folder.write("prg/ask.js", "msgbox('Y繼續?')");
    struct Answered {
        bool english;
        QByteArray typed;
        QString asked;
        QString answer; ///< what msgbox gave: 6 yes, 7 no
    };
    const std::vector<Answered> cases{
        {false, "是\n", "[是/否]", "6"},  {false, "否\n", "[是/否]", "7"},
        {false, "n\n", "[是/否]", "7"},   {false, "好\n", "[是/否] [是/否] 否", "7"},
        {true, "yes\n", "[yes/no]", "6"}, {true, "no\n", "[yes/no]", "7"},
    };
    for (const Answered& answered : cases) {
        setSwitch("_xsysmark0", 97, answered.english ? u'!' : u' ');
        const ProgramRun asked = run("launcher", {"do", "ask"}, answered.typed);
        const std::string said = answered.typed.toStdString() + ": " + asked.errors.toStdString();
        EXPECT_EQ(asked.output, answered.answer + "\n") << said;
        EXPECT_EQ(asked.errors.trimmed(), "繼續?\n" + answered.asked) << said;
    }
    for (const bool english : {false, true}) {
        setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
        for (const QStringList& words : {QStringList{"--help"}, QStringList{"--help", "do"}, QStringList{"-h", "x"}}) {
            const ProgramRun helped = run("launcher", words);
            const std::string said = words.join(' ').toStdString() + ": " + helped.errors.toStdString();
            EXPECT_EQ(helped.status, 0) << said;
            EXPECT_TRUE(helped.errors.isEmpty()) << said;
            EXPECT_TRUE(helped.output.contains(english ? "launcher do NAME [ARG...]" : "launcher do 名稱 [參數...]"))
                << said;
            EXPECT_EQ(hasChinese(helped.output), !english) << said;
        }
        // A command of the wrong shape is answered with its usage, in the user's words.
        const std::vector<std::pair<QStringList, QString>> misused{
            {{"do"}, english ? "usage: do NAME [ARG...]" : "用法：do 名稱 [參數...]"},
            {{"sql"}, english ? "usage: sql STATEMENTS" : "用法：sql 指令"},
            {{"reindex", "a", "b"}, english ? "usage: reindex [TABLE]" : "用法：reindex [資料表]"},
            {{"pack", "a", "b"}, english ? "usage: pack [TABLE]" : "用法：pack [資料表]"},
        };
        for (const auto& [words, usage] : misused) {
            const ProgramRun refused = run("launcher", words);
            const std::string said = words.join(' ').toStdString() + ": " + refused.errors.toStdString();
            EXPECT_EQ(refused.status, 1) << said;
            EXPECT_TRUE(refused.errors.contains(usage)) << said;
            EXPECT_EQ(hasChinese(refused.errors), !english) << said;
        }
    }
}

/// A string literal of our sources (literals side by side are one) and what stands around it.
struct Literal {
    QString file;
    int line = 0;
    QString text;
    QStringList callees; ///< of the calls and brace lists around it, the innermost first
    int argument = 0;    ///< its place in the innermost of them
    bool paired = false; ///< the next argument there is an English literal: it is the Chinese half of a pair
    /// The catalogue's context of a text that is looked up there: the struct whose `tr` takes it, or the context
    /// that `QT_TRANSLATE_NOOP` and `translate` are given; empty for any other literal.
    QString context;
};

bool isChinese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x3100 && u <= 0x312F);
}

bool holdsChinese(const QString& text) {
    return std::ranges::any_of(text, isChinese);
}

QString unescaped(QStringView written) {
    QString text;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] != u'\\' || i + 1 == written.size()) {
            text += written[i];
            continue;
        }
        const QChar next = written[++i];
        text += next == u'n' ? QChar{u'\n'} : next == u'r' ? QChar{u'\r'} : next == u't' ? QChar{u'\t'} : next;
    }
    return text;
}

/// The string literals of one source file, outside comments, with the calls and brace lists that hold them.
std::vector<Literal> literalsOf(const QString& file, const QString& source) {
    struct Group {
        QString callee;
        QString qualifier; ///< the class before `::callee`
        int argument = 0;
        std::vector<std::size_t> literals;
    };
    static const QRegularExpression latin{"[A-Za-z]"};
    std::vector<Literal> found;
    std::vector<Group> groups{{}};
    const auto close = [&] {
        for (const std::size_t at : groups.back().literals)
            for (const std::size_t later : groups.back().literals)
                if (found[later].argument == found[at].argument + 1 && !holdsChinese(found[later].text) &&
                    found[later].text.contains(latin))
                    found[at].paired = true;
        groups.pop_back();
    };
    const qsizetype size = source.size();
    qsizetype lastEnd = -1; ///< just after the last literal
    int line = 1;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = source[i];
        if (c == u'\n') {
            ++line;
            continue;
        }
        if (c.isSpace() || c == u':')
            continue;
        if (source.mid(i, 2) == "//") {
            i = source.indexOf(u'\n', i) - 1;
            if (i < 0)
                break;
        } else if (source.mid(i, 2) == "/*") {
            const qsizetype end = source.indexOf("*/", i);
            line += static_cast<int>(source.mid(i, end - i).count(u'\n'));
            i = end + 1;
        } else if (c == u'\'' && !(i > 0 && source[i - 1].isDigit())) {
            for (++i; i < size && source[i] != u'\''; ++i)
                i += source[i] == u'\\' ? 1 : 0;
        } else if (c == u'"') {
            qsizetype end = i + 1;
            QString text;
            if (i > 0 && source[i - 1] == u'R') {
                const qsizetype open = source.indexOf(u'(', i);
                const QString delimiter = u')' + source.mid(i + 1, open - i - 1) + u'"';
                end = source.indexOf(delimiter, open);
                text = source.mid(open + 1, end - open - 1);
                end += delimiter.size() - 1;
            } else {
                while (end < size && source[end] != u'"')
                    end += source[end] == u'\\' ? 2 : 1;
                text = unescaped(QStringView{source}.mid(i + 1, end - i - 1));
            }
            const QStringView between = QStringView{source}.mid(lastEnd, i - lastEnd).trimmed();
            const bool beside = lastEnd >= 0 && between.isEmpty();
            // english ? "…" : "…"
            const bool otherwise = lastEnd >= 0 && between == u":" && !holdsChinese(found.back().text);
            if (beside) {
                found.back().text += text;
            } else {
                QStringList callees;
                for (const Group& group : std::views::reverse(groups))
                    callees << group.callee;
                const Group& group = groups.back();
                QString context;
                if (group.callee == "tr" && group.argument == 0)
                    context = group.qualifier;
                else if ((group.callee == "QT_TRANSLATE_NOOP" || group.callee == "translate") && group.argument == 1 &&
                         !group.literals.empty())
                    context = found[group.literals.front()].text;
                found.push_back({file, line, text, callees, group.argument, otherwise, context});
                groups.back().literals.push_back(found.size() - 1);
            }
            line += static_cast<int>(source.mid(i, end - i).count(u'\n'));
            i = end;
            lastEnd = end + 1;
            continue;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            qsizetype start = i;
            while (start > 0 && source[start - 1].isSpace())
                --start;
            qsizetype name = start;
            while (name > 0 && (source[name - 1].isLetterOrNumber() || source[name - 1] == u'_'))
                --name;
            qsizetype qualifier = name - 2;
            if (qualifier > 0 && source.mid(qualifier, 2) == u"::")
                while (qualifier > 0 && (source[qualifier - 1].isLetterOrNumber() || source[qualifier - 1] == u'_'))
                    --qualifier;
            groups.push_back(
                {source.mid(name, start - name), source.mid(qualifier, std::max<qsizetype>(name - 2 - qualifier, 0))});
        } else if ((c == u')' || c == u'}' || c == u']') && groups.size() > 1) {
            close();
        } else if (c == u',' || c == u';') {
            ++groups.back().argument;
        }
        lastEnd = -1;
    }
    while (!groups.empty())
        close();
    return found;
}

/// A context of the catalogue and a source text in it.
using Entry = std::pair<QString, QString>;

/// Context and source to translation, of the finished entries of our catalogue.
std::map<Entry, QString> catalogue() {
    QFile file{QN_SOURCES "/translations/auturnrecp_zh_TW.ts"};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml{&file};
    std::map<Entry, QString> finished;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            const QString translation = xml.readElementText();
            if (type.isEmpty() && !translation.isEmpty())
                finished[{context, source}] = translation;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return finished;
}

/// The screens of examples/ and the on-screen keyboard carry no text of the system's: each of theirs is ours.
bool allOurs(const QString& file) {
    // Rows that the sample companies store, not texts that they show.
    static const QStringList rows{"examples/sample/", "examples/restaurant/restaurant_data.cpp",
                                  "examples/retail/shop_tables.cpp"};
    if (std::ranges::any_of(rows, [&](const QString& row) { return file.startsWith(row); }))
        return false;
    return file.startsWith("examples/") || file.contains("/keyboard/");
}

/// A text that a message box, a wait text, a refusal or a failure shows: given to one of them, or kept for one with
/// the kind of box in front.
bool isMessage(const Literal& literal) {
    static const std::set<QString> messages{"msgbox", "show",    "showWait",    "waitForKey",
                                            "Box",    "Refusal", "MailFailure", "fail"};
    static const QRegularExpression boxText{"^[CDIRSWXYZ] ?[\\x{3400}-\\x{9FFF}]"};
    return literal.text.contains(boxText) ||
           std::ranges::any_of(literal.callees, [](const QString& callee) { return messages.contains(callee); });
}

// Every text that a user reads is in both languages: the system's own come as a pair or with an English twin in the
// catalogue, ours are English in the code and finished in the catalogue. Only the captions of the program's own
// forms are Chinese alone.
TEST(Catalogue, HoldsEveryTextOfOursAndEveryMessageHasItsEnglish) {
    const std::map<Entry, QString> translated = catalogue();
    // The console's box after a position is set stays Chinese under the switch, as its users know it.
    const std::set<QString> keptInChinese{"訊息視窗", "參數設定完成"};
    const QDir root{QN_SOURCES};
    QStringList untranslated;
    QStringList chineseOnly;
    QStringList misnamed;
    for (const QString folder : {"src", "apps", "examples"}) {
        QDirIterator files{root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories};
        while (files.hasNext()) {
            const QString path = files.next();
            QFile opened{path};
            ASSERT_TRUE(opened.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString file = root.relativeFilePath(path);
            const QString source = QString::fromUtf8(opened.readAll());
            // The catalogue's tool files a text under the struct's name where it cannot tell the context.
            static const QRegularExpression context{R"(struct (\w+) \{\s*Q_DECLARE_TR_FUNCTIONS\((\w+)\))"};
            for (const QRegularExpressionMatch& declared : context.globalMatch(source))
                if (declared.captured(1) != declared.captured(2))
                    misnamed << file + ": " + declared.captured(0);
            for (const Literal& literal : literalsOf(file, source)) {
                const QString where = QString{"%1:%2: %3"}.arg(file).arg(literal.line).arg(literal.text);
                const QString callee = literal.callees.front();
                const bool catalogued = !literal.context.isEmpty();
                if (catalogued && !translated.contains({literal.context, literal.text}))
                    untranslated << where + " (in " + literal.context + ")";
                if (((callee == "tr" && literal.argument == 0) ||
                     (callee == "QT_TRANSLATE_NOOP" && literal.argument == 1)) &&
                    !catalogued)
                    untranslated << where + " (in no context)";
                if (!catalogued && holdsChinese(literal.text) && !literal.paired &&
                    !keptInChinese.contains(literal.text) && (allOurs(file) || isMessage(literal)))
                    chineseOnly << where;
            }
        }
    }
    EXPECT_TRUE(misnamed.isEmpty()) << "a context named otherwise than its struct:\n"
                                    << misnamed.join('\n').toStdString();
    EXPECT_TRUE(untranslated.isEmpty()) << "not finished in the catalogue:\n" << untranslated.join('\n').toStdString();
    EXPECT_TRUE(chineseOnly.isEmpty()) << "Chinese without its English:\n" << chineseOnly.join('\n').toStdString();
}

// One English text in two contexts says the same in both, unless it names two things: then the context that means
// the other thing has a Chinese of its own, listed here. And one thing has one Chinese word throughout.
TEST(Catalogue, ATextThatTwoContextsShareMeansTheSameInBothOrHasItsOwnContext) {
    // Of a source text, the contexts where it means something else than elsewhere.
    const std::map<QString, std::set<QString>> homonyms{
        {"Clear", {"TableMapTexts"}},   // the table cleared after its guests left, not the keyboard's entry cleared
        {"Item", {"OrderScreenTexts"}}, // the column of the goods' names, not the retail grid's line numbers
        {"row %1", {"FormGridTexts"}},  // a row of the form's grid, not a record of a table
    };
    // A word of the catalogue and the word it uses for the same thing.
    const std::map<QString, QString> oneWord{{"商品", "貨品"}};

    std::map<QString, std::map<QString, QString>> bySource; // source, context, translation
    for (const auto& [entry, translation] : catalogue()) {
        bySource[entry.second][entry.first] = translation;
        for (const auto& [avoided, used] : oneWord)
            EXPECT_FALSE(translation.contains(avoided))
                << entry.first.toStdString() << ": " << translation.toStdString() << ": say " << used.toStdString();
    }
    for (const auto& [source, contexts] : bySource) {
        const std::set<QString> own = homonyms.contains(source) ? homonyms.at(source) : std::set<QString>{};
        std::set<QString> shared, others;
        for (const auto& [context, translation] : contexts)
            (own.contains(context) ? others : shared).insert(translation);
        EXPECT_LE(shared.size(), 1U) << source.toStdString() << " says "
                                     << QStringList{shared.begin(), shared.end()}.join(", ").toStdString();
        for (const QString& translation : others)
            EXPECT_FALSE(shared.contains(translation))
                << source.toStdString()
                << " has a context of its own but says the same there: " << translation.toStdString();
    }
    for (const auto& [source, contexts] : homonyms)
        for (const QString& context : contexts)
            EXPECT_TRUE(bySource[source].contains(context)) << source.toStdString() << " in " << context.toStdString();
}

} // namespace
} // namespace qn
