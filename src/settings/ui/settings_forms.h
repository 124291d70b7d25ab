#pragma once

#include "settings/ui/paged_form.h"

namespace qn {

/// `advmark`: the settings of the optional modules, on 24 pages. Opened with the menu's column and row, and the
/// page to show first.
class AdvancedSettingsForm : public PagedForm {
public:
    explicit AdvancedSettingsForm(Runtime& runtime);

protected:
    Result<> load() override;
    Result<> init(const Arguments& arguments) override;
    Result<> write(Settings edited) override;
};

/// `setmark`: the general settings, on six pages. It logs the start and the end of its save.
class SystemSettingsForm : public PagedForm {
public:
    explicit SystemSettingsForm(Runtime& runtime);

protected:
    Result<> load() override;
    Result<> build() override;
    /// In place of the base's: no start-up hook and no log row.
    Result<> initForm1() override;
    Result<> init(const Arguments& arguments) override;
    Result<> write(Settings edited) override;
};

/// `advmark_more`, the link to the server of the imported sales, and `setunimark`, that of the 汎宇 platform: one
/// page each, saved by itself.
class LinkSettingsForm : public PagedForm {
public:
    enum class Link { Import, Uni };

    LinkSettingsForm(Runtime& runtime, Link link);
};

} // namespace qn
