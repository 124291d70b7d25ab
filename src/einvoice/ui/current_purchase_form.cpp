#include "einvoice/ui/current_purchase_form.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "einvoice/positions.h"
#include "einvoice/ranges/purchases.h"
#include "einvoice/ui/keypad.h"
#include "forms/ui/entry/key_boxes.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace qn {
namespace {

constexpr int boxColumns = 13;

} // namespace

CurrentPurchaseForm::CurrentPurchaseForm(Runtime& runtime) : StdForms{runtime, "stdforms", "發票購買序號參數設定"} {
    setCondflag(Mode::Edit);
    hideTitleBar();
    pxytype = 5;
}

Result<> CurrentPurchaseForm::build() {
    using namespace layout;
    wanted_ = addSerialBox("Fgetkey1");
    current_ = addSerialBox("Fgetkey2");
    lastUsed_ = addSerialBox("Fgetkey3");
    newLastUsed_ = add<STextBox>("Stextbox2", "", "99999999");
    newLastUsed_->setColumns(boxColumns);
    wanted_->Text1->installEventFilter(this);
    acceptSerialsWithBlanks();

    auto* keypad = new Keypad{*this};
    keypad->serve(*wanted_->Text1);
    keypad->serve(*newLastUsed_);
    QGridLayout* boxes = fields({{"發票購買序號", wanted_},
                                 {"目前購買序號", current_},
                                 {"目前發票序號", lastUsed_},
                                 {"調整使用發票", newLastUsed_}});
    QBoxLayout* entry = row({boxes, keypad->digits(5, 3)});
    entry->insertSpacing(1, 2 * look::gap);

    SCmdBtn* accept = button("Scmdbtn16", "確定", [this] { succeeded(runtime(), save()); })->setPicture("ok.png");
    SCmdBtn* cancel = button("Scmdbtn14", "取消", [this] { release(); })->setPicture("del.png");
    escapeButton = cancel;
    cancels(*cancel);
    setLayout(column({label("Slabel1", windowTitle())->asHeading(), entry, row({stretch, accept, cancel})}));
    return {};
}

FGetKey* CurrentPurchaseForm::addSerialBox(const QString& name) {
    auto* box = add<FGetKey>(name, "");
    box->pshowselect = "recpseq";
    box->pshoworder = "recpseqn";
    box->pshowkey = "tradeno";
    box->pshowform = "seekrecpseq";
    box->Label1->hide();
    box->Text1->setMaxBytes(setting::currentPurchase.width);
    box->Text1->setColumns(boxColumns);
    box->Text1->setEnabled(false);
    return box;
}

void CurrentPurchaseForm::acceptSerialsWithBlanks() {
    EntryBox& box = *wanted_->Text1;
    box.check = [this, asKey = box.check](const Value& serial) {
        const Result<Cursor> purchase = findPurchase(runtime(), serial.text());
        return purchase && purchase->hasRow() ? Verdict{} : asKey(serial);
    };
}

Result<> CurrentPurchaseForm::init(const Arguments& arguments) {
    const QString serial = runtime().settings().text(setting::currentPurchase);
    current_->Text1->setValue(serial);
    lastUsed_->Text1->setValue(TRY(lastNumberUsed(runtime(), serial)));
    const bool switching = textArgument(arguments, 0) == "1";
    wanted_->Text1->setEnabled(switching);
    newLastUsed_->setEnabled(!switching);
    focus(switching ? wanted_->Text1 : newLastUsed_);
    return {};
}

bool CurrentPurchaseForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != wanted_->Text1 || event->type() != QEvent::MouseButtonRelease || !wanted_->Text1->isEnabled() ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return StdForms::eventFilter(watched, event);
    succeeded(runtime(), pick());
    return true;
}

Result<> CurrentPurchaseForm::pick() {
    if (const Value cTradeno = TRY(runtime().run("lookrecpseq")); !cTradeno.isEmpty())
        wanted_->Text1->enter(cTradeno);
    return {};
}

Result<> CurrentPurchaseForm::save() {
    if (const Value serial = wanted_->Text1->value(); !serial.isEmpty()) {
        TRY(switchPurchase(runtime(), serial.text()));
        msgbox(runtime(), "S系統參數更新完成,請關閉本系統,重新進入",
               "SThe settings are saved; close the system and start it again");
    } else {
        Result<> adjusted =
            adjustPurchase(runtime(), current_->Text1->value().text(), trim(newLastUsed_->value().text()));
        if (!adjusted && adjusted.error().kind == Error::Invalid) {
            msgbox(runtime(), "S" + adjusted.error().message);
            return {};
        }
        TRY(adjusted);
    }
    release();
    return {};
}

} // namespace qn
