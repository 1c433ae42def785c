"""Writes the page with its Content-Security-Policy: the site's own files
only, WebAssembly compiled from them, and of the page's inline scripts and
style sheets exactly those it holds, each named by the SHA-256 of its text
as the page is built, so that an edit of them keeps the policy right and
anything injected into the page stays blocked.

Usage: python3 page_policy.py <page template> <page>
The template's head holds @KELMO_CONTENT_POLICY@ where the policy goes.
"""
import base64
import hashlib
import re
import sys

Placeholder = "@KELMO_CONTENT_POLICY@"


def hashes(page, tag):
    # The text between <tag> and </tag> as the browser hashes it; a script
    # with a src attribute is a file of the site, not inline.
    found = []
    for match in re.finditer(r"<%s(\s[^>]*)?>(.*?)</%s>" % (tag, tag), page, re.S):
        if tag == "script" and match.group(1) and re.search(r"\ssrc\s*=", match.group(1)):
            continue
        digest = hashlib.sha256(match.group(2).encode("utf-8")).digest()
        found.append("'sha256-%s'" % base64.b64encode(digest).decode("ascii"))
    return found


def policy(page):
    return "; ".join([
        "default-src 'self'",
        " ".join(["script-src 'self' 'wasm-unsafe-eval'"] + hashes(page, "script")),
        " ".join(["style-src 'self'"] + hashes(page, "style")),
        # The tab's icon, which the game draws and the page hands over as a
        # data: address.
        "img-src 'self' data:",
        "object-src 'none'",
        "base-uri 'none'",
    ])


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    with open(argv[0], encoding="utf-8") as template:
        page = template.read()
    if page.count(Placeholder) != 1:
        sys.exit("%s: %s must stand once in the page's head" % (argv[0], Placeholder))
    with open(argv[1], "w", encoding="utf-8") as out:
        out.write(page.replace(Placeholder, policy(page)))


if __name__ == "__main__":
    main(sys.argv[1:])
