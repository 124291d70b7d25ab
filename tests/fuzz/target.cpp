#include "fuzz/sample_table.h"
#include "platform/base/durable_file.h"

namespace {

const qn::SampleTable& sample() {
    static const qn::SampleTable table;
    return table;
}

} // namespace

/// Seeds the corpus folder, if the first argument is one, with the sound file.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    if (*count > 1)
        qn::ignore(qn::replaceFile(QString{(*arguments)[1]} + "/sound", sample().sound(QN_EXTENSION).toStdString()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    sample().exercise(QN_EXTENSION, QByteArray{data, static_cast<qsizetype>(size)});
    return 0;
}
