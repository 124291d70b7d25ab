#pragma once

#include "forms/key_search.h"
#include "forms/phrases.h"
#include "forms/ui/entry/labelled_box.h"

namespace qn {

/// Makes an entry box one for a code that must exist in another table: F2 or a double click opens its look-up form,
/// and a code that is not found is refused when the box is left.
class KeyEntry : public KeySource, public PickerPlace {
public:
    virtual ~KeyEntry() = default;

    QString pshowform = "seekctm";
    QString pexitcond = ".f."; ///< an expression; while it is true, a code that is not found passes

    /// The box holds the record's own key: it opens only for a new record, and refuses a code that does exist.
    bool pMainkey() const { return mainKey_; }
    void setMainkey(bool mainKey);

    void lookUp();

protected:
    explicit KeyEntry(EntryBox& box);
    virtual KeySearch search() const = 0;

private:
    Verdict judge(const Value& code);
    Refusal refusal(const QString& chinese, const QString& english) const;
    bool isNewKey() const;

    EntryBox& box_;
    bool mainKey_ = false;
    std::optional<Value> picked_; ///< what the look-up gave, while the box still holds it
};

/// The key box with a caption. Only a whole key passes.
class FGetKey : public LabelledBox, public KeyEntry {
    Q_OBJECT
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString pexitcond MEMBER pexitcond)

public:
    explicit FGetKey(StdForms& form, const QString& caption = "欄位說明");

    bool pQuickseek = false; ///< seeks the tag `pshoworder`, and leaves an open `pshowselect` on the row found

private:
    KeySearch search() const override { return pQuickseek ? KeySearch::Seek : KeySearch::Whole; }
};

/// The bare key box. As it serves for the ends of a range, the beginning of a key passes too, unless the settings
/// make it seek.
class BGetKey : public EntryBox, public KeyEntry {
    Q_OBJECT
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString pexitcond MEMBER pexitcond)

public:
    explicit BGetKey(StdForms& form);

    int pdispvalue = 0; ///< for the range chooser, as in `STextBox`

private:
    KeySearch search() const override;
};

} // namespace qn
