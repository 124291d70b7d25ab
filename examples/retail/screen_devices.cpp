/*
 * Plays a till's customer displays and scale on the screen, behind the interfaces of serial
 * devices. A display's bytes go first to the linked port, if it could be opened, and are then
 * decoded into the texts of shown, after which changed is called. Weights come from a callback
 * that gives grams.
 */
#include "retail/screen_devices.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QFile>
namespace qn::retail {

namespace {
struct ScreenDevicesTexts {
    Q_DECLARE_TR_FUNCTIONS(ScreenDevicesTexts)
};
} // namespace

ScreenDisplay::ScreenDisplay(const Paths& paths, bool keptOpen)
    : paths_(paths), isOpen_(keptOpen), keptOpen_(keptOpen) {}

Result<> ScreenDisplay::open(int number) {
    isOpen_ = true;
    if (QFile::exists(paths_.real("ports/COM" + QString::number(number)))) {
        device_.emplace(paths_);
        device_->handshaking = handshaking;
        // A port that fails to open is no error: the display goes on, on the screen only.
        if (!device_->open(number))
            device_.reset();
    }
    return {};
}

Result<> ScreenDisplay::write(const QByteArray& bytes) {
    if (!isOpen_)
        return fail(Error::Failed, ScreenDevicesTexts::tr("The customer display is not open"));
    if (device_)
        TRY(device_->write(bytes));
    QString text = cp950::decode(bytes.toStdString());
    if (text.startsWith(u'\f')) {
        shown.clear();
        text.remove(0, 1);
    }
    if (!text.isEmpty())
        shown << text.replace(u'\033', u'⎋').replace(u'\r', u'⏎');
    if (changed)
        changed();
    return {};
}

void ScreenDisplay::close() {
    isOpen_ = keptOpen_;
    device_.reset();
}

Value ScreenScale::readweight(int, sales::WeightForm form) {
    const Decimal grams{grams_()};
    switch (form) {
    case sales::WeightForm::Grams:
        return grams;
    case sales::WeightForm::Number:
        return grams.dividedBy(1000, 3);
    case sales::WeightForm::Text: {
        // 160 mace make 600 g. 750 g gives 200, split into 1 (200 / 160), 4 (40 / 10) and 0, which
        // reads 1.4.0.
        const int mace = grams_() * 160 / 600;
        return grams.dividedBy(1000, 3).toString(3) +
               QString{",%1.%2.%3"}.arg(mace / 160).arg(mace % 160 / 10).arg(mace % 10);
    }
    }
    return Value{0};
}

} // namespace qn::retail
