/*
 * Reads and writes the settings file, with the secrets sealed apart from the other settings.
 * `load` checks size and format, decodes the JSON, checks the required settings and lets `unseal`
 * put the secrets back in their places. `save` checks the required settings too, lets `seal` move
 * the secrets of a copy into a separate map, and replaces the file. Both share `unread_`, the
 * sealed secrets that could not be opened: `save` writes them back unchanged, so a missing or
 * wrong key does not lose them. For that, `load` has to run before `save` on the same object.
 */
#include "core/settings_file.h"

#include "core/sealing_key.h"
#include "core/secrets.h"
#include "core/settings_json.h"
#include "platform/base/durable_file.h"
#include "platform/base/file.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace qn {
namespace {

// Gives the free functions below a context for `tr`.
struct SettingsFileTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsFileTexts)
};

const QString sealedMember = "sealed";
/// Far more than the settings of any business, which come to some hundred kilobytes.
constexpr std::int64_t largestSettingsFile = 16 << 20;
/// These mean nothing to another run.
const QStringList neverSaved{"_xconnectionid", "_xupconnid", "_xdownconnid", "_xnowpwd"};

/// A variable, or a field of one.
struct SecretPlace {
    QString variable;
    int position = 0; ///< 0 for all of it
    int width = 0;

    // Position 31 of "_xsysmark2" is named "_xsysmark2:31". The name is the key in the sealed map
    // and is also handed to the sealing key with the text, so a change of its form would leave
    // stored secrets unfound.
    QString name() const { return position == 0 ? variable : variable + u':' + QString::number(position); }

    QString read(const Settings& settings) const {
        const QString text = settings.variable(variable).toString();
        return position == 0 ? text : partOf(text, position, width);
    }

    // An empty text written to a field leaves blanks of the field's width, and the rest of the
    // string does not move.
    void write(Settings& settings, const QString& text) const {
        settings.setVariable(
            variable, position == 0 ? text : withPart(settings.variable(variable).text(), position, width, text));
    }

    /// A fresh settings string is all zeros, and no key is made for that.
    bool isFiller(const QString& text) const { return position != 0 && text.count(u'0') == width; }
};

// Lists each field twice, in its string and in the copy that `chksysMark` makes, since both are
// variables that go into the file. Those in `neverSaved` are passed over, or they would reach the
// file in sealed form.
std::vector<SecretPlace> secretPlaces() {
    std::vector<SecretPlace> places;
    for (const SettingField field : secretFields)
        for (const QString& variable : {variableOf(field.mark), snapshotOf(field.mark)})
            places.push_back({variable, field.position, field.width});
    for (const QString& variable : secretVariables)
        if (!neverSaved.contains(variable))
            places.push_back({variable});
    return places;
}

QString kindOf(const Value& value) {
    switch (value.type()) {
    case Value::Type::Number:
        return SettingsFileTexts::tr("a number");
    case Value::Type::Date:
    case Value::Type::DateTime:
        return SettingsFileTexts::tr("a date");
    case Value::Type::Logical:
        return SettingsFileTexts::tr("a yes or no");
    default:
        return SettingsFileTexts::tr("no text");
    }
}

// Three settings must be there. The other settings strings may be missing, but one that is there
// must be a text. Names are compared in lower case, as `Settings` stores them.
Result<> checkRequired(const Settings& settings) {
    for (const QString name : {"_xsysmark", "_xtemppath", "_xtitle"})
        if (settings.variable(name).isNull())
            return fail(Error::Damaged, SettingsFileTexts::tr("the setting %1 is missing").arg(name));
    for (const auto& [name, value] : settings.variables())
        if ((name.startsWith("_xsysmark") || name == "_xtemppath" || name == "_xtitle") && !value.isNull() &&
            value.type() != Value::Type::Text)
            return fail(
                Error::Damaged,
                SettingsFileTexts::tr("the setting %1 holds %2 where it must hold a text").arg(name, kindOf(value)));
    return {};
}

bool lacksTempFolder(const Settings& settings) {
    return isBlank(settings.variable("_xtemppath").text());
}

/// The name of the setting that a fault at `offset` lies in: the last one that begins before it.
QString settingBefore(const QByteArray& content, qsizetype offset) {
    // Content that breaks off after {"_xtitle": "a", "_xur": [1 gives "_xur".
    static const QRegularExpression name{R"re("(_x[A-Za-z0-9_]*)"\s*:)re"};
    QString last;
    for (const QRegularExpressionMatch& match : name.globalMatch(QString::fromUtf8(content.left(offset))))
        last = match.captured(1);
    return last;
}

Result<QJsonObject> parse(const QByteArray& content) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype line = content.left(error.offset).count('\n') + 1;
        const QString setting = settingBefore(content, error.offset);
        return fail(Error::Damaged,
                    setting.isEmpty()
                        ? SettingsFileTexts::tr("the file is cut short or damaged at line %1").arg(line)
                        : SettingsFileTexts::tr("the file is cut short or damaged at line %1, in the setting %2")
                              .arg(line)
                              .arg(setting));
    }
    if (!document.isObject())
        return fail(Error::Damaged, SettingsFileTexts::tr("the file holds no list of settings"));
    return document.object();
}

/// The earlier Windows program kept its variables in a binary store: a header of 32 bytes each, the name padded with
/// zeros, the type with its high bit set, the value's length at byte 16, then the value; mostly a closing 0x1A, which
/// a copy may have lost. The first header tells it, whatever the end. Nothing is read from it.
bool isEarlierStore(const QByteArray& content) {
    constexpr qsizetype header = 32, nameBytes = 11, lengthAt = 16;
    if (content.size() < header + 1)
        return false;
    // A name such as "XTITLE" takes six bytes and must be followed by five zeros; one of eleven
    // characters has none.
    const QByteArray name = content.left(nameBytes);
    const qsizetype named = name.contains('\0') ? name.indexOf('\0') : nameBytes;
    if (named == 0 || name.mid(named).count('\0') != nameBytes - named)
        return false;
    // JSON that opens with '{' fails here at its first byte. Bytes from 0x80 on are ruled out
    // separately, as Latin-1 letters such as 'é' would count as letters.
    for (const char byte : name.left(named))
        if (!(QChar::isLetterOrNumber(static_cast<uchar>(byte)) || byte == '_') || static_cast<uchar>(byte) >= 0x80)
            return false;
    // The first value has to fit: with a length of 10 the content needs at least 42 bytes.
    const auto length = static_cast<uchar>(content.at(lengthAt));
    return (static_cast<uchar>(content.at(nameBytes)) & 0x80) != 0 && header + length <= content.size();
}

struct Stored {
    Settings settings;
    QMap<QString, QString> sealed;
};

Result<Stored> decode(const QByteArray& content) {
    QJsonObject json = TRY(parse(content));
    Stored stored;
    // Taken out first, or it would be read as a setting. A file without this member simply has no
    // sealed secrets.
    const QJsonValue sealed = json.take(sealedMember);
    if (!sealed.isUndefined() && !sealed.isObject())
        return fail(Error::Damaged,
                    SettingsFileTexts::tr("the passwords that the file keeps sealed, under \"%1\", are damaged")
                        .arg(sealedMember));
    for (const QString& name : sealed.toObject().keys())
        stored.sealed[name] = sealed[name].toString();
    // Removed on reading too, so that a connection handle that stands in the file does not come
    // into this run.
    for (const QString& name : neverSaved)
        json.remove(name);
    stored.settings = TRY(settingsFromJson(json));
    TRY(checkRequired(stored.settings));
    return stored;
}

// Expects settings that `seal` has already blanked: whatever they still hold is written in the
// clear.
QByteArray encode(const Stored& stored) {
    QJsonObject json = toJson(stored.settings);
    for (const QString& name : neverSaved)
        json.remove(name);
    QJsonObject sealed;
    for (const auto& [name, text] : stored.sealed.asKeyValueRange())
        sealed[name] = text;
    json[sealedMember] = sealed;
    return QJsonDocument{json}.toJson();
}

QString fromBackUp() {
    return SettingsFileTexts::tr(
        "Move the file aside and put back sysinit.ovl from a back-up of launcher do backup7, in the folder "
        "of a weekday (1 for Monday); without one, the next start makes a new settings file, to be set up "
        "anew through \"launcher do setmark\".");
}

} // namespace

QString SettingsFile::path() const {
    return paths_.real("sysinit.ovl");
}

bool SettingsFile::exists() const {
    const QFileInfo file{path()};
    return file.exists() || file.isSymLink();
}

Result<SettingsFile::Restored> SettingsFile::load() {
    const File file = TRY(File::open(path(), File::Read));
    const std::int64_t size = TRY(file.status()).size;
    // Checked before reading, so that an oversized file is not drawn into memory. Exactly 16777216
    // bytes still pass.
    if (size > largestSettingsFile)
        return fail(
            Error::Damaged,
            SettingsFileTexts::tr("%1 is %2 MB, where the settings of a business come to some hundred kilobytes: it is "
                                  "damaged, or it is not a settings file, and it is not read. %3")
                .arg(path(), QString::number(static_cast<double>(size) / (1 << 20), 'f', 1), fromBackUp()));
    const QByteArray content = QByteArray::fromStdString(TRY(file.read(0, static_cast<std::size_t>(size))));
    // Has to come before `decode`, which would report such a file as damaged JSON.
    if (isEarlierStore(content))
        return fail(
            Error::Invalid,
            SettingsFileTexts::tr("%1 was written by the earlier Windows program, whose settings are not read. Move it "
                                  "aside; the next start makes a new one, and the program is set up anew through "
                                  "\"launcher do setmark\" and \"launcher do advmark\". The tables work as they lie.")
                .arg(path()));
    Result<Stored> stored = decode(content);
    if (!stored)
        return fail(stored.error().kind,
                    SettingsFileTexts::tr("%1: %2. %3").arg(path(), stored.error().message, fromBackUp()));
    if (lacksTempFolder(stored->settings))
        return fail(
            Error::Damaged,
            SettingsFileTexts::tr("%1: the temporary folder, the setting _xtemppath, is empty. Open the file in a text "
                                  "editor, type a folder between the quotes after \"_xtemppath\": as in \"tmp\\\\\" (a "
                                  "folder of the working folder, ending in \\), save it and start again.")
                .arg(path()));
    // Secrets that stay sealed do not fail the load: the settings are returned with those places
    // blank and the reason beside them.
    std::optional<Error> unreadSecrets = unseal(stored->settings, stored->sealed);
    return Restored{std::move(stored->settings), std::move(unreadSecrets)};
}

Result<> SettingsFile::save(const Settings& settings) {
    if (const Result<> complete = checkRequired(settings); !complete)
        return fail(path(), {Error::Invalid, complete.error().message});
    if (lacksTempFolder(settings))
        return fail(path(),
                    {Error::Invalid, SettingsFileTexts::tr("the temporary folder, the setting _xtemppath, is empty")});
    // `seal` blanks the secrets in this copy; the caller's settings keep them.
    Stored stored{settings};
    stored.sealed = TRY(seal(stored.settings));

    const QFileInfo file{path()};
    // Through a link, the file that it leads to is replaced, not the link. The mode 0600 leaves
    // reading and writing to the owner.
    TRY(replaceFile(file.isSymLink() ? file.symLinkTarget() : path(), encode(stored).toStdString(), 0600));
    // Reached only once the file is written. An entry stays while the file still holds it
    // unchanged; for a password given anew the old sealed text is dropped.
    unread_.removeIf([&](Sealed::iterator kept) { return stored.sealed.value(kept.key()) != kept.value(); });
    return {};
}

std::optional<Error> SettingsFile::unseal(Settings& settings, const Sealed& sealed) {
    unread_.clear();
    // Without sealed secrets no key is loaded, so a lacking key file is no error then.
    if (sealed.isEmpty())
        return {};
    // A failure is not returned at once: the loop still has to move the sealed secrets of blank
    // places into `unread_`, from where `save` writes them back.
    const Result<SealingKey> key = SealingKey::load(keyFile_);
    for (const SecretPlace& place : secretPlaces()) {
        // One that someone has written in the clear is newer than the sealed one.
        if (!sealed.contains(place.name()) || !isBlank(place.read(settings)))
            continue;
        if (const auto secret = key ? key->open(place.name(), sealed[place.name()]) : std::nullopt)
            place.write(settings, *secret);
        else
            unread_[place.name()] = sealed[place.name()];
    }
    if (unread_.isEmpty())
        return {};
    return key ? Error{Error::Invalid, SettingsFileTexts::tr("%1: not the key that sealed them").arg(keyFile_)}
               : key.error();
}

// Fills the map from two sources: a blank place whose sealed text could not be opened keeps that
// text, and a place that holds a secret is sealed anew. A place that is blank for another reason
// gets no entry, so clearing a password that had been opened removes it from the file.
Result<SettingsFile::Sealed> SettingsFile::seal(Settings& settings) const {
    Sealed sealed;
    QStringList keptUnread;
    std::vector<std::pair<SecretPlace, QString>> given;
    for (const SecretPlace& place : secretPlaces()) {
        const QString secret = place.read(settings);
        if (isBlank(secret) && unread_.contains(place.name())) {
            sealed[place.name()] = unread_[place.name()];
            keptUnread << place.name();
        }
        if (!isBlank(secret) && !place.isFiller(secret))
            given.emplace_back(place, secret);
    }
    // With nothing new to seal, the key file is neither read nor made, so other settings can be
    // saved without it.
    if (given.empty())
        return sealed;
    const auto nothingSaved = [](const Error& cause) {
        return fail(cause.kind, SettingsFileTexts::tr("%1. Nothing was saved.").arg(cause.message));
    };
    // A password sealed under one key beside others sealed under another would leave no key file that opens them all.
    Result<SealingKey> key = keptUnread.isEmpty() ? SealingKey::loadOrMake(keyFile_) : SealingKey::load(keyFile_);
    // The key has to open every kept secret. With two kept and one given, a key that fails on
    // either stops the save before the file is touched. Once all are given anew, none is kept and
    // this test has nothing to check.
    if (key && std::ranges::any_of(keptUnread, [&](const QString& name) { return !key->open(name, sealed[name]); }))
        key = fail(Error::Invalid, SettingsFileTexts::tr("it is not the key that sealed them"));
    if (!key && !keptUnread.isEmpty())
        return nothingSaved(
            {key.error().kind,
             SettingsFileTexts::tr("%1 cannot open the passwords that the settings already hold (%2): %3. Copy the "
                                   "key file of the first station, which sealed them, to %1, or give those "
                                   "passwords anew")
                 .arg(keyFile_, keptUnread.join(", "), key.error().message)});
    if (!key)
        return nothingSaved(key.error());
    // Each place is blanked after sealing, because `encode` writes the settings as they stand and
    // `unseal` later fills only blank places.
    for (const auto& [place, secret] : given) {
        sealed[place.name()] = key->seal(place.name(), secret);
        place.write(settings, {});
    }
    return sealed;
}

} // namespace qn
