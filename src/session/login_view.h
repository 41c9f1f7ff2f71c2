// The controls of the login screen.
#pragma once

#include "platform/stage/text_input.h"

namespace orvanto {

struct LoginView {
    enum CheckboxFrame { unticked = 1, ticked };

    explicit LoginView(Clip& scene);

    Clip& card;
    TextInput& user_name;
    TextInput& password;
    Clip& remember;
    Clip& submit;
    Text& status;
    Clip& update_panel;
    Clip& close;
};

} // namespace orvanto
