// The app itself: the session, and the one screen that is shown at a time.
#pragma once

#include "app/visit.h"

namespace orvanto {

class Timeline {
public:
    // The two screens to which any other may lead.
    struct Home {
        ScreenPlan login;
        ScreenPlan lobby;
    };

    // Opens on the login screen.
    Timeline(const Platform& platform, QString game_server_url, Home home);
    ~Timeline();

    void show(const ScreenPlan& plan);
    // Ends the session: whatever follows needs a new login.
    void show_login();
    void show_lobby();

    const Session& session() const { return session_; }

private:
    Platform platform_;
    QString game_server_url_;
    Home home_;
    Session session_;
    std::unique_ptr<Visit> visit_;
    // A visit is mostly ended by one of its own handlers, so it is kept until the running event is over.
    std::vector<std::unique_ptr<Visit>> ended_;
    TimeScope time_;
};

} // namespace orvanto
