#include "output/mail/send_mail.h"

#include "core/runtime.h"
#include "output/mail/smtp.h"
#include "platform/base/text.h"

#include <QFileInfo>

namespace qn {
namespace {

constexpr int mostAttachments = 99;

/// A fresh settings string holds nothing but zeros.
QString settingText(const Settings& settings, SettingField field) {
    const QString text = settings.text(field);
    return text.count('0') == field.width ? QString{} : text;
}

SmtpAccount accountOf(const Settings& settings, const std::optional<MailLogin>& login) {
    const QString server = settingText(settings, setting::mailServer);
    return {server.isEmpty() ? "smtp.gmail.com" : server,
            login ? login->gmailacc : settingText(settings, setting::mailAccount),
            login ? login->gmailpwd : settingText(settings, setting::mailPassword)};
}

QStringList existingFiles(const Paths& paths, const QString& sendfile) {
    QStringList files;
    for (const QString& part : M_Carray(sendfile, ";", mostAttachments)) {
        if (isBlank(part))
            break;
        if (const std::optional<QString> file = paths.find(trim(part)); file && QFileInfo{*file}.isFile())
            files << *file;
    }
    return files;
}

std::optional<MailFailure> send(Runtime& runtime, const SmtpAccount& account, const Mail& mail) {
    if (isBlank(account.user))
        return MailFailure{runtime.text("尚未設定郵件帳號", "No mail account is set")};
    const Result<MailMessage> message = composeMessage(mail, runtime.clock().now());
    if (!message)
        return MailFailure{message.error().message};
    const QString wait = runtime.text("郵件傳送中....", "Sending the mail....");
    auto failure = sendMessage(account, *message, [&] { runtime.prompts().showWait(wait); });
    runtime.prompts().clearWait();
    return failure;
}

QString failureText(const Runtime& runtime, const MailFailure& failure) {
    return runtime.text("錯誤代號: %1\r錯誤行號: %2\r錯誤訊息: ", "Error number: %1\rError line: %2\rError message: ")
               .arg(failure.number, 10)
               .arg(failure.place.line(), 10) +
           failure.message;
}

} // namespace

bool SendMailByGmail(Runtime& runtime, const QString& sendfrom, const QString& sendto, const QString& sendsubject,
                     const QString& sendbody, const QString& sendfile, const std::optional<MailLogin>& login) {
    const Mail mail{sendfrom, sendto, sendsubject, sendbody, existingFiles(runtime.paths(), sendfile)};
    const std::optional<MailFailure> failure = send(runtime, accountOf(runtime.settings(), login), mail);
    runtime.prompts().show(
        failure ? Box{runtime.text("傳送失敗", "Sending failed"), failureText(runtime, *failure), Box::Icon::Stop}
                : Box{runtime.text("傳送成功", "Sent"),
                      runtime.text("郵件已傳送成功至\r", "The mail was sent to\r") + sendto});
    return !failure;
}

QStringList M_Carray(const QString& t_str, const QString& t_char, int elements) {
    QStringList parts = t_str.split(isBlank(t_char) ? " " : trim(t_char));
    parts.resize(elements);
    return parts;
}

} // namespace qn
