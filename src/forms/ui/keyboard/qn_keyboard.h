#pragma once

#include "forms/keyboard/composer.h"
#include "forms/keyboard/keys.h"
#include "forms/ui/form/std_forms.h"

#include <optional>

class QPushButton;
class QStackedLayout;

namespace qn {

class STextBox;
class WordList;

/// The on-screen keyboard, `qnkeyboard`. Its arguments are the text, number or date to edit, and true to mask it.
/// It answers what was typed, in that type; after its close key, the value that it was given.
class QnKeyboard : public StdForms {
public:
    explicit QnKeyboard(Runtime& runtime);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Result<> build() override;
    Result<> init(const Arguments& arguments) override;
    QWidget* buildSuggestions();

    void touch(const keyboard::Key& key);
    void showPanel(keyboard::Panel panel);
    void showSuggestions();
    void clearComposition();
    void chooseWord(const QString& word);
    void toggleList();
    void showList(bool open);

    keyboard::Composer composer_;
    Value lcRetvalue_ = "";
    STextBox* typed_ = nullptr;
    QStackedLayout* panels_ = nullptr;
    QWidget* suggestions_ = nullptr;
    STextBox* composition_ = nullptr;
    std::array<QPushButton*, 5> wordKeys_{};
    SLabel* listMarker_ = nullptr;
    WordList* list_ = nullptr;
    /// Where the window stood before its open list pushed it, and where it was pushed to.
    std::optional<std::pair<QPoint, QPoint>> pushed_;
};

} // namespace qn
