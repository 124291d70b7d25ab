#pragma once

#include "common/program.h"
#include "core/decimals.h"
#include "core/init.h"
#include "core/ui/translations.h"
#include "core/ui/window_prompts.h"
#include "forms/ui/look/look.h"
#include "schema/ui/routines.h"
#include "support/checks.h"
#include "support/folder.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QApplication>

namespace qn {

/// The sample company in this process, opened as the launcher opens it to show a form: real boxes, the look, the
/// company's decimals and the catalogue.
struct SampleInProcess {
    explicit SampleInProcess(Registry routines) : registry(std::move(routines)) {
        applyLook();
        QApplication::installTranslator(&translations);
        must(Init(runtime, startUpWithSchema()));
        applyProgramValues(runtime);
        loadDecimals(runtime.settings());
    }
    SampleInProcess(const SampleInProcess&) = delete;
    SampleInProcess& operator=(const SampleInProcess&) = delete;
    ~SampleInProcess() {
        QApplication::removeTranslator(&translations);
        Init(runtime, LoadType::ShutDown);
    }

    TestFolder folder;
    bool made = makeSampleCompany(folder.path());
    Clock clock;
    WindowPrompts prompts;
    TestDesktop desktop;
    Registry registry;
    Runtime runtime{folder.path(), {clock, prompts, desktop, registry, folder.path("key/secrets.key")}};
    Translations translations{runtime};
};

} // namespace qn
