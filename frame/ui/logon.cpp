#include "frame/ui/paged_forms.h"
#include "frame/ui/windows.h"
#include "frame/users.h"

namespace brv {
namespace {

Controls credentialBoxes(std::string* name, std::string* password)
{
    return {
        text("Utilizator", name).named("txtUser").maxLength(userNameWidth).chars(24),
        text("Parola", password).named("txtPass").maxLength(passwordWidth).chars(24).password(),
    };
}

class LogonDialog : public form_modal {
public:
    explicit LogonDialog(bool atStartUp)
        : form_modal("frmLogon", "Autentificare", Frame::NoTitleBar), tip(atStartUp)
    {
        layOut({
            group("Autentificare", credentialBoxes(&name, &password)),
            label("Prima pornire: alegeti utilizatorul si parola.").visibleWhen([isFirst = isFirstRun(capp)] {
                return isFirst;
            }),
            buttons({button("OK", [this] { check(); }).isDefault(),
                     button("Iesire", [this] { leave(); }).isCancel()}),
        });
    }

private:
    void check()
    {
        if (logOn(capp, name, password))
            return accept();
        ++failures;
        user().error("Parola eronata !!!");
        focus("txtUser");
    }

    void leave()
    {
        // After a refused password the end of the program would pass for a fault of its own.
        if (tip && failures > 0)
            user().inform(
                "Autentificarea nu s-a facut, asa ca programul se inchide.\nPorniti-l din nou si scrieti "
                "utilizatorul si parola; parola uitata o poate schimba un alt utilizator, din "
                "\"Utilizatori\".");
        if (tip)
            release();
        else
            capp.iesire();
    }

    const bool tip;
    int failures = 0;
    std::string name, password;
};

class UsersWindow : public tavro_form_2pagini {
public:
    UsersWindow() : tavro_form_2pagini(Users::table(), orderBy("nume"), "frmUsers", "Utilizatori")
    {
        arerefresh = false;
        pages(credentialBoxes(&name, &password), {Column("Utilizator", [this](int i) {
                                                      return userName(capp, listedRow<Users>(i));
                                                  }).chars(44)});
    }

    bool salveaza() override
    {
        return scriebuffer() && guarded([this] { setCredentials(currentRow<Users>(), name, password); }) &&
               tavro_form_2pagini::salveaza();
    }

private:
    // The stored password is never shown.
    void arrived() override
    {
        name = userName(capp, currentRow<Users>());
        password.clear();
    }

    std::string name, password;
};

} // namespace

bool logon(bool atStartUp)
{
    return LogonDialog(atStartUp).run();
}

void users()
{
    capp.show(std::make_unique<UsersWindow>());
}

} // namespace brv
