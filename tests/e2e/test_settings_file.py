"""The settings file as the real program reads it at start and writes it
when its window is closed."""

from quorvin_e2e import (check, check_settings_file, default_settings_lines, run_cases,
                         settings_bytes, settings_values, with_values)

# A file as a user might have edited it: lines before the section, keys in
# small letters, a number that does not convert, a preset in slot 6, sizes
# of a preset without a name, sections that are not read, and a last line
# without CR LF.
HAND_EDITED = settings_bytes([
    "; edited by hand",
    "FontSize=14",
    "[Settings]",
    "fontsize=24",
    "SHORTCUTFLG=true",
    "StFontSize=abc",
    "filename=/tmp/メモ 1.txt ",
    "FontName_F6=IPAゴシック",
    "fontsize_f6=48",
    "StFontSize_F6=9",
    "FontSize_F2=60",
    "[settings]",
    "FontSize=36",
    "[Other]",
    "FontSize=48",
    "[Settings]",
]) + b"FontSize=72"

HAND_EDITED_WRITTEN = with_values(
    default_settings_lines(version="1.4",
                           presets=["FontName_F6=IPAゴシック", "FontSize_F6=48", "StFontSize_F6=9"]),
    FontSize="24", ShortCutFlg="True", FileName="/tmp/メモ 1.txt ",
)

# A complete file with values of its own, for the cases that must leave it
# untouched.
PREPARED = settings_bytes(with_values(
    default_settings_lines(version="1.4"),
    FontSize="24", Left="10", Top="20", Width="600", Height="300",
    BigLeft="-1", BigTop="-1", BigWidth="-1", BigHeight="-1",
) + ["[Other]", "Kept=1"])


def first_start(session):
    """Without a settings file the program opens its window titled
    "Quorvin" and ends with status 0 when asked to close."""
    folder = session.folder()
    session.run_and_close(folder)


def writes_defaults(session):
    folder = session.folder()
    session.run_and_close(folder)
    data = folder.read_settings()
    check_settings_file(data, default_settings_lines(version=""))
    values = settings_values(data)
    check(int(values["Width"]) > 0 and int(values["Height"]) > 0,
          f"the window was saved at {values['Width']} x {values['Height']} pixels")


def second_start(session):
    folder = session.folder()
    session.run_and_close(folder)
    first = settings_values(folder.read_settings())
    session.run_and_close(folder)
    data = folder.read_settings()
    check_settings_file(data, default_settings_lines(version="1.4"))
    second = settings_values(data)
    check((second["Width"], second["Height"]) == (first["Width"], first["Height"]),
          f"the window came back at {second['Width']} x {second['Height']}, "
          f"saved at {first['Width']} x {first['Height']}")


def hand_edited(session):
    folder = session.folder(settings=HAND_EDITED)
    session.run_and_close(folder)
    check_settings_file(folder.read_settings(), HAND_EDITED_WRITTEN)


def read_only_folder(session):
    """In a folder the user may not write, the program starts and closes
    normally and the settings file stays as it was."""
    folder = session.folder(settings=PREPARED)
    folder.make_read_only()
    session.run_and_close(folder, unprivileged=True)
    check(folder.read_settings() == PREPARED, "the settings file changed")
    check(folder.entries() == ["Quorvin.ini", "quorvin"], f"the folder holds {folder.entries()}")


def read_only_file(session):
    """A settings file whose permission bits allow no writing is kept, even
    for the superuser."""
    folder = session.folder()
    folder.write_settings(PREPARED, mode=0o444)
    session.run_and_close(folder)
    check(folder.read_settings() == PREPARED, "the settings file changed")
    check(folder.entries() == ["Quorvin.ini", "quorvin"], f"the folder holds {folder.entries()}")


if __name__ == "__main__":
    run_cases({
        "first_start": first_start,
        "writes_defaults": writes_defaults,
        "second_start": second_start,
        "hand_edited": hand_edited,
        "read_only_folder": read_only_folder,
        "read_only_file": read_only_file,
    })
