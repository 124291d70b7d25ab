#pragma once

#include "core/decimals.h"
#include "einvoice/scheduler.h"
#include "support/checks.h"
#include "support/tables/catalogue_test.h"

#include <QDir>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <sstream>

namespace qn {

inline Changes operator+(Changes changes, const Changes& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

/// Records what the system reports about the files of a folder.
class Watcher {
public:
    Watcher(const QString& folder, std::uint32_t events) {
        if (::inotify_add_watch(descriptor_, qUtf8Printable(folder), events) < 0)
            throw std::runtime_error{"cannot watch " + folder.toStdString()};
    }
    Watcher(const Watcher&) = delete;
    ~Watcher() { ::close(descriptor_); }

    /// The names that the events since the last call were about, in lower case.
    QStringList names() const {
        QStringList names;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t size = 0; (size = ::read(descriptor_, buffer.data(), buffer.size())) > 0;) {
            for (const char* at = buffer.data(); at < buffer.data() + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names << QString{event->name}.toLower();
                at += sizeof(inotify_event) + event->len;
            }
        }
        names.sort();
        names.removeDuplicates();
        return names;
    }

private:
    int descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

/// A seller with two goods, no records and an empty schedule, on 2024-05-17 at 09:30, over BASE: `CatalogueTest` for
/// the tests of the rules, `FormTest` for those that drive the forms.
template <typename Base>
class InvoiceFixture : public Base {
public:
    InvoiceFixture() {
        this->makeTable("company", {{{"titleno", "A01"},
                                     {"idno", " 12345675"},
                                     {"titlename", "青山茶行"},
                                     {"addresss", "迪化街1號"},
                                     {"tel1", "02-2555"}}});
        this->makeTable("goods",
                        {{{"goodno", "T1"}, {"goodname", " 烏龍茶"}}, {{"goodno", "W1"}, {"goodname", "蓋碗"}}});
        for (const char* table : {"outp", "opitem", "obrecp", "obritem", "blankrecpi", "recpseq", "schedule"})
            this->makeTable(table);
        loadDecimals(this->settings);
    }
    ~InvoiceFixture() override { std::cerr.rdbuf(realErrors_); }

    RowNumber add(const QString& table, const Changes& row) { return must(open(table)->append(row)); }
    void addInvoice(const QString& recpno, const Changes& more = {}) {
        add("outp",
            Changes{{"recpno", recpno}, {"recpdate", today}, {"tradetime", "08:15"}, {"btime", "09:30:00"}} + more);
    }
    void addAllowance(const QString& tradeno, const Changes& more = {}) {
        add("obrecp",
            Changes{{"tradeno", tradeno}, {"recpdate", today}, {"recptype", 1}, {"btime", "09:30:00"}} + more);
    }
    std::shared_ptr<Table> open(const QString& table) { return must(this->runtime.tables().open(table)); }
    void execute(const QString& statement) { must(this->runtime.sql().execute(statement)); }

    /// The first column of a query.
    QStringList column(const QString& query) {
        QStringList values;
        must(must(this->runtime.sql().query(query)).forEach([&](const Row& row) {
            values << row.value(row.structure().fields().front()).toString();
        }));
        return values;
    }
    QStringList markedInvoices() { return column("select recpno from outp where transmark = 1"); }

    /// Every entry of the message folders, as "C0401 AB1" when it is named as a message.
    QStringList messages() const {
        QStringList names;
        for (const QString type : {"C0401", "C0501", "D0401", "D0501", "E0402"})
            for (QString name : QDir{this->folder.path("xml/" + type)}.entryList(QDir::AllEntries | QDir::Hidden |
                                                                                 QDir::NoDotAndDotDot))
                names << name.replace(type + "_v31_", type + ' ').remove(".xml");
        return names;
    }
    void emptyMessageFolders() const {
        for (const QString& name : this->folder.files("xml").keys())
            QFile::remove(QDir{this->folder.path("xml")}.filePath(name));
    }

    /// The lines put on standard error since the last call.
    QStringList errors() {
        return QString::fromStdString(std::exchange(errors_, {}).str()).split(u'\n', Qt::SkipEmptyParts);
    }

    const QDate today = this->clock.today();
    FailureLog log{this->clock};

private:
    std::stringbuf errors_;
    std::streambuf* realErrors_ = std::cerr.rdbuf(&errors_);
};

using InvoiceTest = InvoiceFixture<CatalogueTest>;

} // namespace qn
