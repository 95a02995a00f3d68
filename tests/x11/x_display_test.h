#pragma once
// The fixture of the X11 tests: every test function gets a virtual display of its own and
// a client connected to it, both ended after the function, whatever it left behind.

#include "tests/x11/virtual_display.h"
#include "tests/x11/x_client.h"

#include <QObject>
#include <QTest>

#include <optional>

namespace huemint::test {

class XDisplayTest : public QObject {
    Q_OBJECT

protected:
    std::optional<VirtualDisplay> display_;
    std::optional<XClient> client_;

private slots:
    void init() {
        display_.emplace();
        QVERIFY(display_->IsRunning());
        client_.emplace();
        QVERIFY(client_->IsConnected());
    }

    void cleanup() {
        client_.reset();
        display_.reset();
    }
};

}  // namespace huemint::test
