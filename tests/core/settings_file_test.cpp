/*
 * Tests the settings file sysinit.ovl and the key file that seals the secrets in it. Most tests
 * change settings, call saveSettings and then restart, which loads the settings from disk again,
 * so a value counts as kept only if it comes back after the restart. Secrets are stored sealed,
 * apart from the plain settings, and a key file is made only when there is something to seal.
 * Where a key is missing, wrong or open to others, a start still succeeds with blank passwords and
 * one message, while a save that would need the key is refused and leaves the file as it was.
 */
#include "core/secrets.h"
#include "core/settings_comparison.h"
#include "support/checks.h"
#include "support/faults.h"
#include "support/runtime/test_runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <tuple>

namespace qn {
namespace {

struct SavedSettings : testing::Test, TestRuntime {
    // Reads the file itself, so it shows what a save wrote and not what the running settings hold.
    QJsonObject stored() const { return QJsonDocument::fromJson(folder.read("sysinit.ovl")).object(); }

    bool isPrivate(const QString& name) const {
        return (QFile::permissions(folder.path(name)) & (QFile::ReadGroup | QFile::ReadOther)) == 0;
    }

    /// As its owner alone may.
    void writeKey(const QByteArray& bytes) const {
        folder.write(key, bytes);
        // A key file that others may read is refused for its mode, which would hide how its bytes
        // are judged.
        QFile::setPermissions(folder.path(key), QFile::ReadOwner | QFile::WriteOwner);
    }

    const QString key = "key/secrets.key";
};

TEST_F(SavedSettings, KeepEveryTypeButNoHandleOrLogin) {
    // The values are ones a careless format would change. 9007199254740993 is 2^53 + 1, which a
    // double rounds to ...992; the title has quotes, a backslash and characters whose second Big5
    // byte is a backslash; the empty date must come back as a date and not as an empty text.
    const std::map<QString, Value> kept{
        {"_xtitle", "許功蓋 \"商行\"\\"},
        {"_xStitleno", "A01"},
        {"_xtop1", 9'007'199'254'740'993},
        {"rate", -0.00005_d},
        {"flag", true},
        {"since", QDate{2024, 2, 29}},
        {"never", QDate{}},
    };
    for (const auto& [name, value] : kept)
        settings.setVariable(name, value);
    // One marker text in these four lets a single search of the file show that none of them was
    // written.
    for (const QString name : {"_xconnectionid", "_xupconnid", "_xdownconnid", "_xnowpwd"})
        settings.setVariable(name, "transient");
    must(runtime.saveSettings());
    must(restart());

    for (const auto& [name, value] : kept)
        EXPECT_EQ(settings.variable(name), value) << name.toStdString();
    // The name was set with a capital S but is stored in lower case.
    EXPECT_EQ(stored()["_xstitleno"], "A01");
    EXPECT_FALSE(folder.read("sysinit.ovl").contains("transient"));
    EXPECT_TRUE(isPrivate("sysinit.ovl"));
    EXPECT_FALSE(folder.exists(key)) << "there was nothing to seal";
}

TEST_F(SavedSettings, HoldNoSecretInTheClear) {
    // The text is longer than the field, so § fills it up to its last place and would show up if
    // any part stayed in the clear.
    for (const SettingField field : secretFields)
        settings.set(field, " 密碼" + QString(field.width, u'§'));
    for (const QString& name : secretVariables)
        settings.setVariable(name, "§§");
    // INIT makes copies of the strings for later comparison. The copies hold the same secrets, so
    // they must not reach the file in the clear either.
    chksysMark(runtime, "INIT");
    const Settings before = settings;
    must(runtime.saveSettings());

    EXPECT_FALSE(QString{folder.read("sysinit.ovl")}.contains(u'§'));
    // Characters 149 to 170 of the string: the secret's 20 places are blank in the file, and the
    // zeros on both sides show that its neighbours did not move.
    EXPECT_EQ(stored()["_xsysmark5"].toString().mid(148, 22), u'0' + QString(20, u' ') + u'0');
    EXPECT_TRUE(isPrivate(key));
    EXPECT_EQ(settings.variables(), before.variables());

    must(restart());
    for (const Mark mark : mainMarks)
        EXPECT_EQ(settings.string(mark), before.string(mark));
    EXPECT_EQ(settings.variable("_xcpyaeskey"), "§§");
    // An empty result means that strings and copies still agree, so the secrets came back in both.
    EXPECT_EQ(chksysMark(runtime, "COMP"), "");
}

TEST_F(SavedSettings, SealASecretThatWasWrittenInByHand) {
    settings.setVariable("_xftppwd", "older");
    must(runtime.saveSettings());
    QJsonObject edited = stored();
    // The file now has this password twice, sealed as "older" and in the clear. The clear one wins
    // at the next start, and the save after it seals it.
    edited["_xftppwd"] = "by hand";
    folder.write("sysinit.ovl", QJsonDocument{edited}.toJson());

    must(restart());
    must(runtime.saveSettings());
    EXPECT_FALSE(folder.read("sysinit.ovl").contains("by hand"));
    must(restart());
    EXPECT_EQ(settings.variable("_xftppwd"), "by hand");
}

TEST_F(SavedSettings, KeepTheirSecretsWhileTheKeyIsAway) {
    settings.set(setting::mailPassword, "mail");
    must(runtime.saveSettings());
    const QByteArray rightKey = folder.read(key);

    // No file at all, a key of the right length that is not the one used, and a file of the wrong
    // length are told apart by the kind of error.
    const std::pair<QByteArray, Error::Kind> otherKeys[] = {
        {QByteArray{}, Error::Missing}, {QByteArray(32, 'k'), Error::Invalid}, {QByteArray{"short"}, Error::Damaged}};
    for (const auto& [otherKey, kind] : otherKeys) {
        QFile::remove(folder.path(key));
        if (!otherKey.isEmpty())
            writeKey(otherKey);
        prompts = {};
        must(restart());
        EXPECT_EQ(settings.text(setting::mailPassword), "");
        ASSERT_EQ(prompts.boxes.size(), 1);
        EXPECT_TRUE(prompts.boxes[0].text.contains(key));
        EXPECT_EQ(prompts.boxes[0].unattended, Answer::Ok);
        // Nothing new needs sealing, so this save succeeds without the key. It must carry the
        // sealed mail password over although the setting reads blank, or the right key could not
        // bring it back below.
        must(runtime.saveSettings());

        // A new password would be sealed under another key than the one that sealed the mail's.
        const QByteArray before = folder.read("sysinit.ovl");
        settings.setVariable("_xftppwd", "new");
        const Result<> refused = runtime.saveSettings();
        EXPECT_TRUE(failed(refused, kind, key));
        for (const QString said : {"first station", "Nothing was saved"})
            EXPECT_TRUE(!refused && refused.error().message.contains(said)) << said.toStdString();
        EXPECT_EQ(folder.read("sysinit.ovl"), before);
        // The refused save neither made a key file nor replaced the one it found.
        EXPECT_EQ(folder.exists(key) ? folder.read(key) : QByteArray{}, otherKey);
        settings.setVariable("_xftppwd", "");
    }

    // With the right key back, the new password joins the old ones.
    writeKey(rightKey);
    settings.setVariable("_xftppwd", "new");
    must(runtime.saveSettings());
    must(restart());
    EXPECT_EQ(settings.text(setting::mailPassword), "mail");
    EXPECT_EQ(settings.variable("_xftppwd"), "new");

    // Given anew, the passwords that another key sealed need it no more.
    QFile::remove(folder.path(key));
    must(restart());
    settings.set(setting::mailPassword, "mail 2");
    settings.setVariable("_xftppwd", "new 2");
    must(runtime.saveSettings());
    must(restart());
    EXPECT_EQ(settings.text(setting::mailPassword), "mail 2");
    EXPECT_EQ(settings.variable("_xftppwd"), "new 2");

    // With the key at hand a blank password is a deletion and has to last. While the key was away,
    // a blank meant only that the password could not be opened.
    settings.set(setting::mailPassword, "");
    must(runtime.saveSettings());
    must(restart());
    EXPECT_EQ(settings.text(setting::mailPassword), "");
}

TEST_F(SavedSettings, TakeNoKeyFileThatIsNotAPlainFileOfItsOwn) {
    folder.write("elsewhere", "outside");
    QDir{folder.path()}.mkpath("key");
    // Qt writes permissions as hex digits for owner, user, group and others, so 0x6644 is mode
    // 0644.
    QFile::setPermissions(folder.path("elsewhere"), QFileDevice::Permissions{0x6644});
    // Opening a pipe for reading blocks until someone writes to it, so a save that simply opened
    // the key file would hang here.
    const auto makeFifo = [&] { return ::mkfifo(folder.path(key).toUtf8().constData(), 0644) == 0; };
    // A null device of our own, as the machine's is; only root may make one.
    const auto makeNullDevice = [&] {
        // Without root mknod fails and this still returns true; the loop then finds no file and
        // goes on to the next case.
        return ::mknod(folder.path(key).toUtf8().constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 || ::geteuid() != 0;
    };
    const auto makeLink = [&] { return QFile::link(folder.path("elsewhere"), folder.path(key)); };
    // An empty plain file is accepted and filled with a new key, so a link to an empty file needs
    // its own case: the file behind it must stay empty.
    const auto makeEmptyLink = [&] {
        folder.write("empty", "");
        return QFile::link(folder.path("empty"), folder.path(key));
    };
    for (const std::function<bool()>& plant :
         std::vector<std::function<bool()>>{makeNullDevice, makeFifo, makeLink, makeEmptyLink}) {
        // Removes what the round before planted. For a link that is the link alone, so its target
        // stays to be checked.
        QFile::remove(folder.path(key));
        ASSERT_TRUE(plant());
        if (!QFileInfo::exists(folder.path(key)))
            continue;
        const QFileInfo found{folder.path(key)};
        const auto planted = std::tuple(found.isSymLink(), found.isFile(), found.permissions());
        const QByteArray before = folder.read("sysinit.ovl");
        settings.set(setting::mailPassword, "mail");
        const Result<> refused = runtime.saveSettings();
        ASSERT_FALSE(refused);
        EXPECT_TRUE(refused.error().message.contains(key + ": ")) << refused.error().message.toStdString();
        EXPECT_TRUE(refused.error().message.contains("Nothing was saved"));
        EXPECT_EQ(folder.read("sysinit.ovl"), before);
        // The refusal must leave the planted thing alone: neither replaced by a plain file nor
        // given other permissions.
        const QFileInfo after{folder.path(key)};
        EXPECT_EQ(std::tuple(after.isSymLink(), after.isFile(), after.permissions()), planted);
        EXPECT_EQ(folder.read("elsewhere"), "outside");
        EXPECT_EQ(QFile::permissions(folder.path("elsewhere")), QFileDevice::Permissions{0x6644});
        if (folder.exists("empty")) {
            EXPECT_EQ(folder.read("empty"), "");
        }
    }
    // Nor is one read through a link, whatever it holds.
    QFile::remove(folder.path(key));
    settings.set(setting::mailPassword, "mail");
    must(runtime.saveSettings());
    QFile::rename(folder.path(key), folder.path("real.key"));
    QFile::link(folder.path("real.key"), folder.path(key));
    prompts = {};
    must(restart());
    EXPECT_EQ(settings.text(setting::mailPassword), "");
    ASSERT_EQ(prompts.boxes.size(), 1);
    EXPECT_TRUE(prompts.boxes[0].text.contains("link")) << prompts.boxes[0].text.toStdString();
}

TEST_F(SavedSettings, KeepTheKeyFileToItsOwner) {
    // An empty key file that someone made for everyone to read gets the key, but only for its owner.
    folder.write(key, "");
    QFile::setPermissions(folder.path(key), QFileDevice::Permissions{0x6644});
    settings.set(setting::mailPassword, "mail");
    must(runtime.saveSettings());
    EXPECT_EQ(folder.read(key).size(), 32);
    // For a file of the current user Qt reports the owner's rights a second time as the user's, so
    // this is mode 0600.
    EXPECT_EQ(QFile::permissions(folder.path(key)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // One that others may read or change is refused, and its passwords are kept sealed until it is mended.
    const std::pair<QFileDevice::Permissions, const char*> modes[] = {{QFileDevice::Permissions{0x6666}, "0666"},
                                                                      {QFileDevice::Permissions{0x6640}, "0640"},
                                                                      {QFileDevice::Permissions{0x6602}, "0602"}};
    // Rights for the group alone, or to write without reading, are enough for a refusal.
    for (const auto& [mode, name] : modes) {
        QFile::setPermissions(folder.path(key), mode);
        prompts = {};
        must(restart());
        EXPECT_EQ(settings.text(setting::mailPassword), "") << name;
        ASSERT_EQ(prompts.boxes.size(), 1) << name;
        EXPECT_TRUE(prompts.boxes[0].text.contains("chmod 600 " + folder.path(key))) << name;
        settings.setVariable("_xftppwd", "new");
        EXPECT_TRUE(failed(runtime.saveSettings(), Error::Invalid, "chmod 600")) << name;
    }
    QFile::setPermissions(folder.path(key), QFile::ReadOwner | QFile::WriteOwner);
    must(restart());
    EXPECT_EQ(settings.text(setting::mailPassword), "mail");
}

TEST_F(SavedSettings, AreOldOrNewWhateverFailsDuringASave) {
    // Each round lets a later operation of the save fail and ends when a save finishes before the
    // fault strikes. So the failure is tried at one point after another without knowing how many
    // there are.
    for (int operation = 1;; ++operation) {
        Settings changed = settings;
        const QString password = QString::number(operation);
        const QString before = settings.text(setting::cloudKey);
        changed.set(setting::cloudKey, password);

        std::optional<Fault> fault{std::in_place, Fault::ForGood, operation};
        const bool saved = runtime.saveSettings(changed).has_value();
        const bool struck = fault->struck();
        // The fault must be gone before the restart, which has to read the files undisturbed, and
        // struck() must be asked before that.
        fault.reset();

        EXPECT_EQ(saved, !struck);
        // The running settings take the new values only when the save succeeds.
        EXPECT_EQ(settings.text(setting::cloudKey), saved ? password : before);
        must(restart());
        // After a failed save the file may hold either password, depending on how far the save
        // came. If round 3 fails, "3" and the password before it are both accepted; after a
        // success only the new one is.
        EXPECT_THAT(settings.text(setting::cloudKey), testing::AnyOf(password, saved ? password : before));
        if (!struck)
            break;
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SavedSettings, AreRefusedWhenTheyWouldStopTheNextStart) {
    settings.setVariable("_xtemppath", "");
    EXPECT_TRUE(failed(runtime.saveSettings(), Error::Invalid, "_xtemppath"));
    must(restart());
}

TEST_F(SavedSettings, ThatCannotBeReadSayWhatIsWrongAndWhichSettingInTheUsersWords) {
    const QByteArray kept = folder.read("sysinit.ovl");
    // Starts from the kept bytes each time, so no case inherits the damage of another.
    const auto edited = [&](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject json = QJsonDocument::fromJson(kept).object();
        edit(json);
        return QJsonDocument{json}.toJson();
    };
    // The cut files end four bytes after the quoted name _xtitle, inside that setting. The 17 MB
    // file is good JSON followed by blanks, which a parser would accept, so its size alone is the
    // reason for refusal.
    const struct {
        const char* what;
        QByteArray file;
        QString said;
    } cases[]{
        {"a number where a text belongs", edited([](QJsonObject& json) { json["_xsysmark"] = 5; }),
         "the setting _xsysmark holds a number where it must hold a text. Move the file aside"},
        {"a setting missing", edited([](QJsonObject& json) { json.remove("_xtitle"); }),
         "the setting _xtitle is missing"},
        {"no temporary folder", edited([](QJsonObject& json) { json["_xtemppath"] = " "; }),
         "the temporary folder, the setting _xtemppath, is empty. Open the file in a text editor, type a folder "
         "between the quotes after \"_xtemppath\":"},
        {"sealed passwords of the wrong shape", edited([](QJsonObject& json) { json["sealed"] = 3; }),
         "the passwords that the file keeps sealed, under \"sealed\", are damaged"},
        {"a file cut short", kept.left(kept.indexOf("\"_xtitle\"") + 14), "the file is cut short or damaged at line "},
        {"a file cut short in a setting", kept.left(kept.indexOf("\"_xtitle\"") + 14), ", in the setting _xtitle. "},
        {"no settings at all", "[1]", "the file holds no list of settings"},
        {"a file far too large", kept + QByteArray(17 << 20, ' '),
         " is 17.0 MB, where the settings of a business come to some hundred kilobytes"},
    };
    for (const auto& each : cases) {
        folder.write("sysinit.ovl", each.file);
        const Result<AfterStart> started = restart();
        EXPECT_TRUE(failed(started, Error::Damaged, each.said)) << each.what;
        EXPECT_TRUE(failed(started, Error::Damaged, folder.path("sysinit.ovl"))) << each.what;
    }
    folder.write("sysinit.ovl", kept);
    must(restart());
}

TEST_F(SavedSettings, MayBeALinkToASharedFile) {
    QFile::rename(folder.path("sysinit.ovl"), folder.path("shared.ovl"));
    QFile::link(folder.path("shared.ovl"), folder.path("sysinit.ovl"));
    settings.setVariable("_xtitle", "linked");
    must(runtime.saveSettings());
    EXPECT_TRUE(folder.read("shared.ovl").contains("linked"));

    QFile::remove(folder.path("shared.ovl"));
    // A link whose target is gone is an error, not a first start, so no new file takes the link's
    // place.
    EXPECT_TRUE(failed(restart(), Error::Missing, "sysinit.ovl"));
    EXPECT_TRUE(QFileInfo{folder.path("sysinit.ovl")}.isSymLink());
}

} // namespace
} // namespace qn
