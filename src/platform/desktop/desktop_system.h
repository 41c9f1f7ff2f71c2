// The services of a Linux desktop: the screen, idle sleep, the browser, the clock and chance.
#pragma once

#include "platform/system.h"

class QWindow;

namespace orvanto {

class DesktopSystem final : public System {
public:
    explicit DesktopSystem(QWindow& window);

    void fit_screen() override;
    void keep_awake() override;

    void open_url(const QString& url) override;
    void exit() override;

    std::int64_t epoch_ms() override;
    double random() override;

private:
    QWindow& window_;
    bool fitted_ = false;
    bool kept_awake_ = false;
};

} // namespace orvanto
