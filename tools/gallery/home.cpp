/*
 * Saves the login and lobby screens in their ordinary and awkward states. Plain rigs get
 * hand-written replies for what needs a particular answer, such as another version or a very long
 * name; the practice server handles the password change.
 */
#include "tools/gallery/gallery.h"

namespace orvanto::gallery {

void home_states(const Gallery& gallery)
{
    rig::Rig outdated;
    gallery.save(outdated, "login");
    outdated.click("submit_btn");
    // The login below goes through with version 2.0, so 3.0 here brings up the update state.
    outdated.server.only_request("/api/login").reply({{"status", true}, {"version", "3.0"}});
    gallery.save(outdated, "login-update");

    rig::Rig long_named;
    // Ten letters six times make a name of 60 characters, which together with the large credit
    // tests the room for both texts.
    long_named.fill_in("username_txt", QString("Wilhelmina").repeated(6));
    long_named.fill_in("password_txt", "pw");
    long_named.click("submit_btn");
    long_named.server.only_request("/api/login")
        .reply({{"status", true}, {"version", "2.0"}, {"uid", 17}, {"credit", 99999999.99}, {"api_token", "T"}});
    long_named.move_away();
    gallery.save(long_named, "lobby-long-name");
    long_named.enter("Btn_green_rlt", {{"credit", 99999999.99}, {"time", 30}, {"game_play", 500}});
    long_named.move_away();
    gallery.save(long_named, "green_table-long-name");

    rig::PracticeRig rig;
    rig.log_in();
    gallery.save(rig, "lobby");
    rig.click("Btn_ChangePassword");
    rig.type("secret");
    // Only one field has been typed into, so this picture shows the answer to an incomplete form.
    rig.click("changepassword_btn");
    rig.move_away();
    gallery.save(rig, "lobby-password");

    // The current password must be the practice server's own for the change to succeed.
    rig.fill_in("crntpassword", rig::PracticeRig::password);
    rig.fill_in("newpassword", "secret");
    rig.fill_in("confirmpassword", "secret");
    rig.click("changepassword_btn");
    // The text is compared exactly, capitals included, so a change to the app's message must be
    // made here too.
    rig.advance_until([&] { return rig.text_of("passwordmessage") == "PassWord Changed Successfully"; });
    rig.move_away();
    gallery.save(rig, "lobby-password-changed");
}

} // namespace orvanto::gallery
