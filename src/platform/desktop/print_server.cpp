#include "platform/desktop/print_server.h"

#include "platform/base/tr.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace qn::print_server {
namespace {

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

bool serverAnswers() {
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5'000, nullptr);
    if (!connection)
        return false;
    httpClose(connection);
    return true;
}

std::unexpected<Error> serverSilent(const QString& name) {
    return fail(Error::Failed, qn::tr("The printer %1 cannot be reached: the print server does not answer (%2).")
                                   .arg(name, QString::fromUtf8(cupsServer())));
}

} // namespace

QString defaultPrinter() {
    const Dest dest{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)};
    return dest ? QString::fromUtf8(dest->name) : QString{};
}

Result<> checkPrinter(const QString& name) {
    if (!serverAnswers())
        return serverSilent(name);
    const Dest dest{cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr)};
    if (!dest) {
        return fail(Error::Missing,
                    qn::tr("The printer %1 is not on this computer any more: it was removed or renamed. "
                           "Choose another printer.")
                        .arg(name));
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && QByteArray{accepting} == "false") {
        const char* reasons = cupsGetOption("printer-state-reasons", dest->num_options, dest->options);
        return fail(
            Error::Failed,
            qn::tr("The printer %1 takes no jobs now (%2).").arg(name, QString::fromUtf8(reasons ? reasons : "")));
    }
    return {};
}

Result<int> latestJob(const QString& name) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0 || (count == 0 && !serverAnswers()))
        return serverSilent(name);
    int latest = 0;
    for (int n = 0; n < count; ++n)
        latest = std::max(latest, jobs[n].id);
    cupsFreeJobs(count, jobs);
    return latest;
}

} // namespace qn::print_server
