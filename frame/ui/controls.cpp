#include "frame/ui/controls.h"

#include "frame/ui/mesaj.h"
#include "frame/ui/views/control_spec.h"

namespace brv {
namespace {

Control make(ControlSpec spec)
{
    return Control(std::make_shared<ControlSpec>(std::move(spec)));
}

Control container(ControlSpec::Type type, std::string title, Controls items)
{
    return make({.type = type, .label = std::move(title), .children = std::move(items)});
}

Control pathBox(std::string label, std::string* path, std::function<Path()> choose)
{
    return row({text(std::move(label), path).chars(40).grows(), browse([=] {
                    if (const Path chosen = choose(); !chosen.empty())
                        *path = chosen.generic_string();
                })});
}

} // namespace

Control Control::named(std::string name)
{
    spec->name = std::move(name);
    return *this;
}

Control Control::caption(std::function<std::string()> text)
{
    spec->caption = std::move(text);
    return *this;
}

Control Control::tip(std::string text)
{
    spec->tip = std::move(text);
    return *this;
}

Control Control::enabledWhen(Condition condition)
{
    spec->enabled = std::move(condition);
    return *this;
}

Control Control::visibleWhen(Condition condition)
{
    spec->visible = std::move(condition);
    return *this;
}

Control Control::readOnly()
{
    spec->readOnly = true;
    return *this;
}

Control Control::bold()
{
    spec->bold = true;
    return *this;
}

Control Control::chars(int count)
{
    spec->chars = count;
    return *this;
}

Control Control::lines(int count)
{
    spec->lines = count;
    return *this;
}

Control Control::step(int size)
{
    spec->step = size;
    return *this;
}

Control Control::grows()
{
    spec->grows = true;
    return *this;
}

Control Control::dense()
{
    spec->dense = true;
    return *this;
}

Control Control::maxLength(int count)
{
    spec->mask.width = count;
    return *this;
}

Control Control::capitals()
{
    spec->mask.capitals = true;
    return *this;
}

Control Control::digitsOnly()
{
    spec->mask.digitsOnly = true;
    return *this;
}

Control Control::password()
{
    spec->password = true;
    return *this;
}

Control Control::blankZero()
{
    spec->blankZero = true;
    return *this;
}

Control Control::validIf(std::function<bool(const Value&)> check)
{
    spec->valid = std::move(check);
    return *this;
}

Control Control::live()
{
    spec->live = true;
    return *this;
}

Control Control::onChange(Action action)
{
    spec->onChange = std::move(action);
    return *this;
}

Control Control::onLeave(Action action)
{
    spec->onLeave = std::move(action);
    return *this;
}

Control Control::onEnter(Action action)
{
    spec->onEnter = std::move(action);
    return *this;
}

Control Control::onDoubleClick(Action action)
{
    spec->onDoubleClick = std::move(action);
    return *this;
}

Control Control::onEdit(std::function<void(int, const std::string&)> action)
{
    spec->onEdit = std::move(action);
    return *this;
}

Control Control::tinted(std::function<Tint(int)> tint)
{
    spec->tint = std::move(tint);
    return *this;
}

Control Control::current(Source index)
{
    spec->source = std::move(index);
    return *this;
}

Control Control::queried()
{
    spec->queried = true;
    return *this;
}

Control Control::horizontal()
{
    spec->horizontal = true;
    return *this;
}

Control Control::isDefault()
{
    spec->isDefault = true;
    return *this;
}

Control Control::isCancel()
{
    spec->isCancel = true;
    return *this;
}

Control Control::mask(std::string_view nines)
{
    const auto point = nines.find('.');
    spec->mask.width = static_cast<int>(nines.size());
    spec->mask.decimals = point == std::string_view::npos ? 0 : static_cast<int>(nines.size() - point - 1);
    return digitsOnly();
}

Control Control::range(Number lowest, Number highest)
{
    return range(lowest, [=] { return highest; });
}

Control Control::range(Number lowest, std::function<Number()> highest)
{
    spec->lowest = lowest;
    spec->highest = std::move(highest);
    return *this;
}

Control text(std::string label, Source source)
{
    return make({ControlSpec::Text, std::move(label), std::move(source)});
}

Control spinner(std::string label, Source source)
{
    return make({ControlSpec::Spinner, std::move(label), std::move(source)});
}

Control memo(std::string label, Source source)
{
    return make({ControlSpec::Memo, std::move(label), std::move(source)});
}

Control check(std::string label, Source source)
{
    return make({ControlSpec::Check, std::move(label), std::move(source)});
}

Control combo(std::string label, Source source, Choices choices)
{
    return combo(std::move(label), std::move(source), [choices = std::move(choices)] { return choices; });
}

Control combo(std::string label, Source source, std::function<Choices()> choices)
{
    return make({ControlSpec::Combo, std::move(label), std::move(source), std::move(choices)});
}

Control options(std::string label, Source source, Choices choices)
{
    return options(std::move(label), std::move(source), [choices = std::move(choices)] { return choices; });
}

Control options(std::string label, Source source, std::function<Choices()> choices)
{
    return make({ControlSpec::Options, std::move(label), std::move(source), std::move(choices)});
}

Control list(std::string label, Source source, std::function<Choices()> choices)
{
    return make({ControlSpec::List, std::move(label), std::move(source), std::move(choices)}).grows();
}

Control checklist(std::string label, std::vector<Value>* ticked, std::function<Choices()> choices)
{
    return make({.type = ControlSpec::Checklist,
                 .label = std::move(label),
                 .choices = std::move(choices),
                 .ticked = ticked})
        .grows();
}

Control grid(Rows rows, std::vector<Column> columns)
{
    return make({.type = ControlSpec::Grid, .rows = std::move(rows), .columns = std::move(columns)}).grows();
}

Control label(std::string text)
{
    return make({ControlSpec::Label, std::move(text)});
}

Control label(std::function<std::string()> text)
{
    return label("").caption(std::move(text));
}

Control button(std::string caption, Action action)
{
    return make({.type = ControlSpec::Button, .label = std::move(caption), .action = std::move(action)});
}

Control browse(Action action)
{
    return make({.type = ControlSpec::Browse, .action = std::move(action)});
}

Control folderBox(std::string label, std::string* path, std::string chooserTitle)
{
    return pathBox(label, path,
                   [=] { return chooseFolder(chooserTitle.empty() ? label : chooserTitle, *path); });
}

Control fileBox(std::string label, std::string* path, std::string filter)
{
    return pathBox(label, path, [=] { return user().chooseFile(label, filter, *path); });
}

Control widget(QWidget* own, Action refresh)
{
    return make({.type = ControlSpec::Widget, .action = std::move(refresh), .own = own});
}

Control column(Controls items)
{
    return container(ControlSpec::Stack, {}, std::move(items));
}

Control group(std::string title, Controls items)
{
    return container(ControlSpec::Group, std::move(title), std::move(items));
}

Control row(Controls items)
{
    return container(ControlSpec::Row, {}, std::move(items));
}

Control tabs(Controls items)
{
    return container(ControlSpec::Tabs, {}, std::move(items));
}

Control page(std::string title, Controls items)
{
    return container(ControlSpec::Page, std::move(title), std::move(items));
}

Control matrix(std::vector<Controls> cells)
{
    Controls lines;
    for (Controls& line : cells)
        lines.push_back(row(std::move(line)));
    return container(ControlSpec::Matrix, {}, std::move(lines));
}

Control buttons(Controls items)
{
    items.insert(items.begin(), stretch());
    return row(std::move(items));
}

Control stretch()
{
    return make({ControlSpec::Stretch});
}

} // namespace brv
