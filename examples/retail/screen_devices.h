#pragma once

#include "sales/scale.h"
#include "sales/serial_port.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace qn::retail {

/// A customer display drawn on the screen. A pole display whose port is linked under `ports` gets the bytes too.
class ScreenDisplay final : public sales::SerialPort {
public:
    ScreenDisplay(const Paths& paths, bool keptOpen);

    Result<> open(int number) override;
    Result<> write(const QByteArray& bytes) override;
    void close() override;

    /// What the customer sees, one text for each output since the display was cleared.
    QStringList shown;
    std::function<void()> changed;

private:
    const Paths& paths_;
    bool isOpen_;
    bool keptOpen_;
    std::optional<sales::DevicePort> device_;
};

/// A scale whose reading the user sets on the screen.
class ScreenScale final : public sales::Scale {
public:
    explicit ScreenScale(std::function<int()> grams) : grams_(std::move(grams)) {}
    Value readweight(int port, sales::WeightForm form) override;

private:
    std::function<int()> grams_;
};

} // namespace qn::retail
