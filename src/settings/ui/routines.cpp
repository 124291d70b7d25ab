/*
 * Registers five routines by name: three go through formRoutine with a form type, and two run
 * LinkSettingsForm, each with its own link.
 */
#include "settings/ui/routines.h"

#include "core/registry.h"
#include "settings/ui/maintenance_form.h"
#include "settings/ui/settings_forms.h"

namespace qn {
namespace {

// The link is a template argument, so each instance is a plain function that needs no captured
// state.
template <LinkSettingsForm::Link link>
Result<Value> openLink(Runtime& runtime, const Arguments& arguments) {
    return LinkSettingsForm{runtime, link}.run(arguments);
}

} // namespace

void addSettingsRoutines(Registry& registry) {
    registry.add(formRoutine<AdvancedSettingsForm>("advmark", "進階系統參數設定"));
    registry.add(formRoutine<SystemSettingsForm>("setmark", "系統參數設定處理"));
    registry.add({"advmark_more", Routine::Form, openLink<LinkSettingsForm::Link::Import>});
    registry.add(formRoutine<MaintenanceForm>("autondx", "系統資料索引管理系統"));
    registry.add({"setunimark", Routine::Form, openLink<LinkSettingsForm::Link::Uni>});
}

} // namespace qn
