#include "schema/console.h"

#include "core/commands.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/secrets.h"
#include "platform/base/text.h"
#include "platform/sql/connection_string.h"
#include "schema/command_text.h"
#include "schema/console_screen.h"
#include "schema/variable_entry.h"

#include <algorithm>

namespace qn {
namespace {

/// Whether there is a next menu, and which choice it offers.
enum class Next { OfferQuit, OfferSame, End };

class Console {
public:
    Console(Runtime& runtime, ConsoleScreen& screen) : runtime_(runtime), screen_(screen) {}

    Result<> run() {
        QString offered = "0";
        for (Next next = Next::OfferQuit; next != Next::End;) {
            const std::vector<Option> menu = options();
            showMenu(menu);
            ConsoleEntry choice{"choice", text("功能選擇<0->K>:", "function select<0->K>:"), offered, 1, 1};
            if (!screen_.read(choice))
                break;
            const auto option = std::ranges::find(menu, choice.text.toUpper(), &Option::key);
            next = option == menu.end() ? Next::OfferSame : option->run();
            offered = next == Next::OfferSame ? choice.text : "0";
        }
        return ending_;
    }

private:
    struct Option {
        QString key;
        QString caption;
        std::function<Next()> run;
    };

    std::vector<Option> options() {
        const auto position = [this](const QString& key, const QString& number, Mark mark) {
            return Option{key, u'[' + key + "]." + text("設定參數", "set param") + number,
                          [this, mark] { return editPosition(mark); }};
        };
        const auto nothing = [] { return Next::OfferSame; };
        return {
            position("1", "", Mark::One),
            position("2", "2", Mark::Two),
            position("3", "3", Mark::Three),
            position("4", "4", Mark::Four),
            position("5", "5", Mark::Five),
            position("6", "6", Mark::Six),
            position("7", "7", Mark::Seven),
            position("8", "8", Mark::Eight),
            position("9", "9", Mark::Nine),
            position("A", "0", Mark::Zero),
            {"B", text("[B].設定變數", "[B].set var"), [this] { return editVariable(); }},
            {"C", text("[C].執行指令", "[C].run command"), [this] { return runCommands(); }},
            {"D", text("[D].管理端設定", "[D].Manage set"), nothing},
            {"E", text("[E].工作站端設定", "[E].clinet set"), nothing},
            {"G", text("[G].暫存路徑", "[G].temp path"), [this] { return editTempFolder(); }},
            {"J", text("[J ].Sql通道測試", "[J].Sql conn test"), [this] { return testConnection(); }},
            {"K", text("[K].選擇頁數", "[K].Select page"), [this] { return askPageRange(); }},
            {"0", text("[0 ].結束作業", "[0].quit"), [] { return Next::End; }},
        };
    }

    void showMenu(const std::vector<Option>& menu) {
        QStringList captions;
        for (const Option& option : menu)
            captions << option.caption;
        const QDateTime now = runtime_.clock().now();
        screen_.showMenu(captions, text("系統日期:", "System date:") + toDigits(now.date()) +
                                       text("   時間:", "   time:") + now.toString("HH:mm:ss"));
    }

    Next editPosition(Mark mark) {
        ConsoleEntry number{"position", text("輸入參數<1-400>:", "Input parameters<1-400>:"), "1", 3, 3};
        number.accepts = [](const QString& typed) { return typed.toInt() >= 1 && typed.toInt() <= 400; };
        if (!screen_.read(number))
            return Next::OfferQuit;

        const Switch position{mark, number.text.toInt()};
        Settings changed = runtime_.settings();
        ConsoleEntry character{"character", text("改為:", "Replaced:"), changed.raw({mark, position.position, 1}), 1,
                               2};
        character.style = isSecret(position) ? ConsoleEntry::Concealed : ConsoleEntry::Plain;
        if (!screen_.read(character))
            return Next::OfferQuit;

        changed.set(position, character.text.isEmpty() ? u' ' : character.text.front());
        if (save(std::move(changed)))
            runtime_.prompts().show({.title = "訊息視窗", .text = "參數設定完成"});
        return Next::OfferQuit;
    }

    Next editVariable() {
        ConsoleEntry nameEntry{"name", text("輸入變數名稱:", "Enter variable name:"), "", 30, 30};
        if (!screen_.read(nameEntry))
            return Next::OfferQuit;
        const QString name = trim(nameEntry.text);
        if (name.isEmpty())
            return Next::End;
        if (!runtime_.settings().has(name)) {
            msgbox(runtime_, "S變數不存在:" + name, "SNo such variable:" + name);
            return Next::OfferQuit;
        }

        const VariableEntry variable{name, runtime_.settings().variable(name), runtime_.dateForm()};
        ConsoleEntry value = variable.entry(name + text("改為:", "Replaced:"));
        screen_.dropEntry();
        if (screen_.read(value) && saveVariable(name, *variable.valueOf(value.text)))
            msgbox(runtime_, "S變數設定完成", "SCompletion variable set");
        return Next::OfferQuit;
    }

    Next runCommands() {
        ConsoleEntry command{"command", text("指令:", "Command:"), "", 250, 250};
        while (screen_.read(command) && !isBlank(command.text)) {
            const Result<CommandOutput> output = runCommand(runtime_, command.text);
            runtime_.prompts().clearWait();
            if (runtime_.isEnding()) {
                ending_ = output ? Result<>{} : fail(output.error());
                return Next::End;
            }
            screen_.showOutput(output ? commandText(*output) : fail(output.error()));
            screen_.dropEntry();
        }
        return Next::OfferSame;
    }

    Next editTempFolder() {
        const QString variable = "_xtemppath";
        ConsoleEntry entry{"folder", text("暫存檔案路徑改為:", "Temp file path to:"),
                           trim(runtime_.settings().variable(variable).text()), 40, 30};
        if (!screen_.read(entry))
            return Next::OfferQuit;
        const QString folder = trim(entry.text);
        if (saveVariable(variable, folder.endsWith(u'\\') ? folder : folder + u'\\'))
            msgbox(runtime_, "S暫存檔路徑設定完成", "STemp file path set complete");
        return Next::OfferQuit;
    }

    Next testConnection() {
        std::array<ConsoleEntry, 4> entries{{
            {"server", "Server:", "", 40, 15},
            {"database", "Dbc:", "ROZAR", 40, 15},
            {"login", "Uid:", "", 40, 15, ConsoleEntry::Plain, true},
            {"password", "Pwd:", "", 40, 15, ConsoleEntry::Concealed, true},
        }};
        if (!screen_.read(entries))
            return Next::OfferQuit;
        const auto& [server, database, login, password] = entries;
        if (isBlank(server.text))
            return Next::End;

        msgbox(runtime_, "C連結登入SQL SERVER 中...........", "CConnect SQL SERVER............");
        const Result<int> handle = runtime_.links().connect(
            connectionString({trim(server.text), trim(login.text), trim(password.text), trim(database.text)}));
        runtime_.settings().setVariable("_xconnectionid", handle.value_or(-1));
        runtime_.prompts().clearWait();
        if (handle)
            msgbox(runtime_, "S通道測試成功", "SConnection test is successful");
        else
            msgbox(runtime_, "S通道無法建立,測試失敗", "Sconnection can not be established,Test fails");
        return Next::OfferQuit;
    }

    Next askPageRange() {
        Settings changed = runtime_.settings();
        changed.set(setting::askPageRange, u'1');
        if (save(std::move(changed)))
            msgbox(runtime_, "S頁數選擇設定完成", "SPages to select settings to complete");
        return Next::OfferQuit;
    }

    bool saveVariable(const QString& name, const Value& value) {
        Settings changed = runtime_.settings();
        changed.setVariable(name, value);
        return save(std::move(changed));
    }

    bool save(Settings changed) { return succeeded(runtime_, runtime_.saveSettings(std::move(changed))); }
    QString text(const QString& chinese, const QString& english) const { return runtime_.text(chinese, english); }

    Runtime& runtime_;
    ConsoleScreen& screen_;
    Result<> ending_;
};

} // namespace

Result<> runConsole(Runtime& runtime, ConsoleScreen& screen) {
    return Console{runtime, screen}.run();
}

} // namespace qn
