#pragma once

#include "platform/base/result.h"

#include <QByteArray>

#include <memory>

class QSerialPort;

namespace qn {
class Paths;
}

namespace qn::sales {

/// A serial-port control of a host screen.
class SerialPort {
public:
    enum class Handshaking { None, Software, Hardware };

    virtual ~SerialPort() = default;

    /// Acts from the next `open` on.
    Handshaking handshaking = Handshaking::None;

    virtual Result<> open(int number) = 0;
    /// Fails when the port is not open.
    virtual Result<> write(const QByteArray& bytes) = 0;
    virtual void close() = 0;
};

/// Port 3 is the device that `ports/COM3` in the working folder links to. Eight data bits, no parity, one stop bit.
class DevicePort final : public SerialPort {
public:
    explicit DevicePort(const Paths& paths, int baudRate = 9600);
    ~DevicePort() override;

    Result<> open(int number) override;
    Result<> write(const QByteArray& bytes) override;
    void close() override;

private:
    std::unexpected<Error> failure() const;

    const Paths& paths_;
    std::unique_ptr<QSerialPort> device_;
};

} // namespace qn::sales
