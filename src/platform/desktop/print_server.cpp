/*
 * Asks the CUPS server about printers and jobs, and turns its answers into results and messages
 * for the user. An empty answer can mean that there is nothing or that the server is silent, so
 * `checkPrinter` and `latestJob` use `answers` to tell the two apart. Nothing is kept between
 * calls here; what CUPS allocates is freed before each function returns.
 */
#include "platform/desktop/print_server.h"

#include "platform/base/tr.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>

namespace qn::print_server {
namespace {

struct PrintServerTexts {
    Q_DECLARE_TR_FUNCTIONS(PrintServerTexts)
};

// CUPS frees destinations as an array with a count; a single one from `cupsGetNamedDest` is an
// array of one.
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

struct RequestFree {
    void operator()(ipp_t* request) const { ippDelete(request); }
};
using Reply = std::unique_ptr<ipp_t, RequestFree>;

std::unexpected<Error> serverSilent(const QString& name) {
    return fail(Error::Failed,
                PrintServerTexts::tr("The printer %1 cannot be reached: the print server does not answer (%2).")
                    .arg(name, QString::fromUtf8(cupsServer())));
}

/// What the server says of the printer's state, such as the reason given when it was stopped or set to refuse
/// jobs; empty when it says nothing.
QString stateMessage(const char* uri) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // `cupsDoRequest` frees the request itself, so only the reply is owned here. A null reply ends
    // as an empty message.
    const Reply answer{cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")};
    ipp_attribute_t* message = answer ? ippFindAttribute(answer.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
    return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString{};
}

/// The server's words for the printer's state, or else its reasons, with no word for none.
QString stateWords(const cups_dest_t& dest) {
    // The message is asked of the server by the printer's URI; without a URI or a message, the
    // reasons among the destination's options serve instead.
    if (const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options))
        if (QString message = stateMessage(uri); !message.isEmpty())
            return message;
    const QByteArray reasons = cupsGetOption("printer-state-reasons", dest.num_options, dest.options);
    return reasons == "none" ? QString{} : QString::fromUtf8(reasons);
}

} // namespace

bool answers() {
    // The connection is made only to see whether the server accepts it, and is closed at once. The
    // wait is limited to 5,000 milliseconds.
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5'000, nullptr);
    if (!connection)
        return false;
    httpClose(connection);
    return true;
}

std::unexpected<Error> unreachable() {
    return fail(Error::Failed,
                PrintServerTexts::tr("No printer can be found: the print server does not answer (%1). Start it, or "
                                     "have it started, and print again.")
                    .arg(QString::fromUtf8(cupsServer())));
}

QString defaultPrinter() {
    // A null name asks for the default destination; without one the result is an empty name.
    const Dest dest{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)};
    return dest ? QString::fromUtf8(dest->name) : QString{};
}

QStringList printers() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    // An instance is a further set of saved options for a printer under the same name; leaving
    // instances out keeps that name from being listed again.
    for (int n = 0; n < count; ++n)
        if (!dests[n].instance)
            names << QString::fromUtf8(dests[n].name);
    cupsFreeDests(count, dests);
    return names;
}

Result<> checkPrinter(const QString& name) {
    // This comes first because a silent server would also give no destination below, and the
    // printer would be reported as removed.
    if (!answers())
        return serverSilent(name);
    const Dest dest{cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr)};
    if (!dest) {
        return fail(Error::Missing,
                    PrintServerTexts::tr("The printer %1 is not on this computer any more: it was removed or renamed. "
                                         "Choose another printer.")
                        .arg(name));
    }
    // An option that is absent gives a null pointer and so an empty array. The printer therefore
    // counts as refusing jobs only when the server says "false", and as stopped only when the
    // state is given as such.
    const QByteArray accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const QByteArray state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // A stopped printer keeps the job in its queue and prints nothing until it is started again.
    const bool stopped = state == QByteArray::number(IPP_PSTATE_STOPPED);
    if (accepting != "false" && !stopped)
        return {};
    // Asked only once the printer is known to be unfit, since it can cost another request to the
    // server.
    const QString words = stateWords(*dest);
    // A printer that both refuses jobs and is stopped is reported as refusing them.
    if (accepting == "false")
        return fail(Error::Failed,
                    words.isEmpty()
                        ? PrintServerTexts::tr("The printer %1 takes no jobs now; nothing was sent to it.").arg(name)
                        : PrintServerTexts::tr("The printer %1 takes no jobs now: %2. Nothing was sent to it.")
                              .arg(name, words));
    return fail(
        Error::Failed,
        words.isEmpty()
            ? PrintServerTexts::tr(
                  "The printer %1 is stopped; nothing was sent to it. Start it again, or choose another "
                  "printer.")
                  .arg(name)
            : PrintServerTexts::tr("The printer %1 is stopped: %2. Nothing was sent to it. Start it again, or choose "
                                   "another printer.")
                  .arg(name, words));
}

Result<int> latestJob(const QString& name) {
    cups_job_t* jobs = nullptr;
    // The 1 limits the list to the current user's jobs; `CUPS_WHICHJOBS_ALL` includes finished
    // ones, so a job that printed quickly still counts.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    // With no jobs listed, a second question tells an empty list from a silent server; when jobs
    // were found it is skipped.
    if (count < 0 || (count == 0 && !answers()))
        return serverSilent(name);
    // The highest number is taken without relying on the list's order: 12, 15 and 9 give 15. With
    // no jobs the result is 0.
    int latest = 0;
    for (int n = 0; n < count; ++n)
        latest = std::max(latest, jobs[n].id);
    cupsFreeJobs(count, jobs);
    return latest;
}

} // namespace qn::print_server
