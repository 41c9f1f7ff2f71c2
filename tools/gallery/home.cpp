#include "tools/gallery/gallery.h"

namespace orvanto::gallery {

void home_states(const Gallery& gallery)
{
    rig::Rig outdated;
    gallery.save(outdated, "login");
    outdated.click("submit_btn");
    outdated.server.only_request("/api/login").reply({{"status", true}, {"version", "3.0"}});
    gallery.save(outdated, "login-update");

    rig::PracticeRig rig;
    rig.log_in();
    gallery.save(rig, "lobby");
    rig.click("Btn_ChangePassword");
    rig.type("secret");
    rig.click("changepassword_btn");
    rig.move_away();
    gallery.save(rig, "lobby-password");
}

} // namespace orvanto::gallery
