"""The caret in the real window: every code point can stand before it and
be described by the status strip."""

from quorvin_e2e import check, run_cases, unicode_caption


def left_from_the_end_of_ga_describes_ka(session):
    """In ｶﾞ (two half-width characters, shaped as one), Left from the end
    puts the caret between ｶ and ﾞ: the strip says UniCode:0xFF76, as its
    popup Copy shows."""
    folder = session.folder()
    path = folder.write_file("ga.txt", "ｶﾞ".encode("cp932"))
    title = "Quorvin － ga.txt"
    with session.start(folder, path) as program:
        window = program.find_window(title)
        window.send_keys("ctrl+End", "Left")
        caption = unicode_caption(program, window)
        check(caption == "UniCode:0xFF76", f"the strip says {caption!r}")
        status = program.close(title)
    check(status == 0, f"the program ended with status {status}")


if __name__ == "__main__":
    run_cases({
        "left_from_the_end_of_ga_describes_ka": left_from_the_end_of_ga_describes_ka,
    })
