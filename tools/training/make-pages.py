#!/usr/bin/env python3
"""Writes the training pages of the release build (tools/build-release) into a folder.

    make-pages.py FOLDER

The pages look like what sites publish: a news front page, blog articles with comments, shop listings with forms,
documentation with tables and code, a help centre, an event page, a photo gallery, an older table-laid page, an
XHTML page and a chapter of a generated manual in transitional XHTML; with linked and inline style sheets, style
attributes, inline and external scripts, images with and without alternative texts, navigation lists, frames, meta
tags, microdata and ARIA attributes, and the slips that authors make (unclosed elements, bad nesting, missing
alternative texts, duplicate ids, deprecated attributes, bad character references). Every page is between 20 and 80
KB. The same folder always gets the same bytes: the text is drawn from a fixed seed.
"""

import os
import random
import sys

WORDS = (
    "the of and to in is that for it as was with be by on not he this are or his from at which but have an they "
    "you were her she there been one all we their has would when if so no what up out more can who about into "
    "some them could time only other than then now its over also new any these two may first well way even "
    "because good most people year day work back after use city council market river bridge station museum park "
    "garden library school winter summer spring autumn weather rain storm harbour coast island village road "
    "train ticket price budget report plan project team player match season league final score goal coach "
    "recipe kitchen bread butter cheese apple pear plum soup salad dinner lunch coffee tea garden flower tree "
    "forest mountain valley lake bird fish horse dog cat house room window door roof wall floor stair street "
    "corner shop bakery office factory engine motor wheel battery cable screen keyboard printer network server "
    "browser page document letter number record table column value field option setting profile account "
    "order delivery parcel payment invoice customer member reader writer editor author story article column "
    "review comment answer question reason result change update release version feature request support"
).split()

FIRST = "Ada Bram Cleo Dario Elin Femi Greta Hugo Ines Jonas Kira Lars Mina Nils Oona Pavel Rhea Sami Tove Uma".split()
LAST = "Aldane Brook Castell Dunmore Eklund Farrow Gale Holt Ibsen Jarl Kestrel Lund Marsh Norell Orme Pike".split()
TOWNS = "Harwick Elsmere Dunford Calloway Brimley Ashcombe Fennick Greywater Holloway Ivybridge".split()

rng = random.Random(20261219)


def words(n, capital=True):
    text = " ".join(rng.choice(WORDS) for _ in range(n))
    return text[:1].upper() + text[1:] if capital else text


def sentence(lo=6, hi=18):
    return words(rng.randint(lo, hi)) + rng.choice([".", ".", ".", "?", "!"])


def paragraph(lo=3, hi=7):
    return " ".join(sentence() for _ in range(rng.randint(lo, hi)))


def person():
    return f"{rng.choice(FIRST)} {rng.choice(LAST)}"


def slug(text):
    return "-".join(text.lower().split()[:4]).strip(".?!,")


def date():
    return f"2026-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"


def rich_paragraph():
    """A paragraph with inline markup, links and character references."""
    parts = []
    for _ in range(rng.randint(3, 6)):
        s = sentence()
        kind = rng.randrange(10)
        if kind == 0:
            s = f"<strong>{s}</strong>"
        elif kind == 1:
            s = f"<em>{s}</em>"
        elif kind == 2:
            s = f'<a href="/{slug(s)}.html" title="{words(3)}">{s}</a>'
        elif kind == 3:
            s = s.replace(" and ", " &amp; ", 1) + " &mdash; " + words(4, False) + "&hellip;"
        elif kind == 4:
            s = f'{s} <abbr title="{words(3)}">{rng.choice(["EU", "UN", "NHS", "FAQ", "HTML", "CSS"])}</abbr>'
        elif kind == 5:
            s = f'<span class="highlight">{s}</span> <code>{rng.choice(WORDS)}()</code>'
        elif kind == 6:
            s = f"{s} &#8220;{words(4)}&#8221; &copy; &#x2014; {rng.randint(1, 99)}&nbsp;%"
        elif kind == 7:
            s = f'<a href="https://{rng.choice(WORDS)}.example.org/{slug(s)}?id={rng.randint(1, 999)}&amp;ref=home">{s}</a>'
        parts.append(s)
    return "<p>" + " ".join(parts) + "</p>"


SITE_CSS_RULES = [
    ":root { --accent: #1a5fb4; --muted: #5e5c64; --gap: 1.25rem; --radius: 6px; }",
    "*, *::before, *::after { box-sizing: border-box; }",
    "html { font-size: 100%; -webkit-text-size-adjust: 100%; scroll-behavior: smooth; }",
    "body { margin: 0; font: 1rem/1.6 \"Source Sans\", Helvetica, Arial, sans-serif; color: #222; background: #fff; }",
    "a { color: var(--accent); text-decoration: none; }",
    "a:hover, a:focus-visible { text-decoration: underline; outline: 2px solid transparent; }",
    "img { max-width: 100%; height: auto; display: block; }",
    ".site-header { display: flex; align-items: center; justify-content: space-between; padding: 0.5rem var(--gap); "
    "border-bottom: 1px solid rgba(0, 0, 0, 0.1); position: sticky; top: 0; z-index: 10; background: #fffffff0; }",
    ".nav ul { list-style: none; margin: 0; padding: 0; display: flex; gap: 1rem; flex-wrap: wrap; }",
    ".nav a[aria-current=\"page\"] { font-weight: 700; border-bottom: 3px solid currentColor; }",
    ".grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(16rem, 1fr)); gap: var(--gap); }",
    ".card { border: 1px solid #ddd; border-radius: var(--radius); padding: 1rem; transition: box-shadow 0.2s ease-in-out, "
    "transform 0.2s cubic-bezier(0.2, 0.8, 0.2, 1); }",
    ".card:hover { box-shadow: 0 4px 12px hsl(0 0% 0% / 0.15); transform: translateY(-2px); }",
    ".card h3 { margin: 0.5rem 0; font-size: clamp(1rem, 0.9rem + 0.5vw, 1.25rem); }",
    ".price { font-weight: 600; color: #26a269; font-variant-numeric: tabular-nums; }",
    ".price del { color: var(--muted); font-weight: 400; margin-left: 0.5em; }",
    ".btn { display: inline-block; padding: 0.5em 1em; border: 0; border-radius: 999px; background: var(--accent); "
    "color: white; cursor: pointer; font: inherit; }",
    ".btn:disabled { opacity: 0.5; cursor: not-allowed; }",
    "table { border-collapse: collapse; width: 100%; margin: 1em 0; }",
    "th, td { border: 1px solid #ccc; padding: 0.25em 0.5em; text-align: left; vertical-align: top; }",
    "thead th { background: #f6f5f4; position: sticky; top: 3rem; }",
    "tbody tr:nth-child(even) { background-color: #fafafa; }",
    "pre { overflow-x: auto; padding: 1em; background: #f6f8fa; border-left: 4px solid var(--accent); "
    "font: 0.875rem/1.45 ui-monospace, \"DejaVu Sans Mono\", monospace; tab-size: 4; }",
    "code { font-family: ui-monospace, monospace; font-size: 0.9em; }",
    ".k { color: #a626a4; } .s { color: #50a14f; } .c { color: #a0a1a7; font-style: italic; } .n { color: #4078f2; }",
    "blockquote { margin: 1em 0; padding-left: 1em; border-left: 3px solid #ccc; color: var(--muted); quotes: \"\\201C\" \"\\201D\"; }",
    "blockquote::before { content: open-quote; font-size: 2em; line-height: 0; vertical-align: -0.4em; }",
    ".visually-hidden { position: absolute !important; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); "
    "white-space: nowrap; }",
    "footer { margin-top: 3rem; padding: 2rem var(--gap); background: #241f31; color: #deddda; font-size: 0.875rem; }",
    "footer a { color: inherit; }",
    "@media (max-width: 40em) { .site-header { flex-direction: column; } .grid { grid-template-columns: 1fr; } }",
    "@media print { .nav, footer, .ad { display: none; } a::after { content: \" (\" attr(href) \")\"; } }",
    "@media (prefers-color-scheme: dark) { body { background: #1e1e1e; color: #eee; } .card { border-color: #444; } }",
    "@media (prefers-reduced-motion: reduce) { * { animation: none !important; transition: none !important; } }",
    "@font-face { font-family: \"Source Sans\"; src: url(fonts/sans.woff2) format(\"woff2\"), url(fonts/sans.woff) "
    "format(\"woff\"); font-weight: 400 700; font-display: swap; }",
    "@keyframes fade-in { from { opacity: 0; transform: scale(0.98); } to { opacity: 1; transform: none; } }",
    ".modal[open] { animation: fade-in 150ms ease-out both; }",
    ".badge { display: inline-flex; padding: 0 0.4em; border-radius: 3px; background: #e01b24; color: #fff; "
    "font-size: 0.75em; text-transform: uppercase; letter-spacing: 0.05em; }",
    "input:not([type=checkbox]):not([type=radio]), select, textarea { width: 100%; padding: 0.4em; border: 1px solid #999; "
    "border-radius: 4px; font: inherit; }",
    "input:invalid:not(:placeholder-shown) { border-color: #c01c28; }",
    "label { display: block; margin: 0.5em 0 0.2em; font-weight: 600; }",
    "fieldset { border: 1px solid #ddd; padding: 1em; margin: 1em 0; }",
    ".gallery figure { margin: 0; position: relative; aspect-ratio: 4 / 3; overflow: hidden; }",
    ".gallery figcaption { position: absolute; inset: auto 0 0 0; padding: 0.25em 0.5em; background: rgb(0 0 0 / 60%); color: #fff; }",
    ".toc { float: right; width: 16rem; margin: 0 0 1em 1em; padding: 0.5em 1em; background: #f6f5f4; }",
    ".toc ol { counter-reset: item; padding-left: 1.2em; }",
    ".clearfix::after { content: \"\"; display: table; clear: both; }",
    "@supports (backdrop-filter: blur(4px)) { .site-header { backdrop-filter: blur(4px); background: rgba(255,255,255,.7); } }",
    ".ad { min-height: 250px; background: repeating-linear-gradient(45deg, #eee, #eee 10px, #f8f8f8 10px, #f8f8f8 20px); }",
    ".hero { background: linear-gradient(to right, #1a5fb4cc, transparent), url(\"images/hero.jpg\") center / cover no-repeat; "
    "min-height: 40vh; color: white; padding: 4rem 2rem; }",
    ".columns { column-count: 2; column-gap: 2rem; }",
    ".sr-only:focus { position: static; width: auto; height: auto; }",
    "/* older rules kept for the archive pages */ .oldbox { filter: alpha(opacity=80); zoom: 1; *display: inline; }",
    ".warning { colour: red; margin: 0 0 1em 0px; paddin: 4px; }",
]

APP_JS = """// Small site script: the menu toggle, the cart counter and the lazy frames.
(function () {
  'use strict';
  var toggle = document.querySelector('[data-menu-toggle]');
  if (toggle) {
    toggle.addEventListener('click', function () {
      var open = toggle.getAttribute('aria-expanded') === 'true';
      toggle.setAttribute('aria-expanded', String(!open));
      document.getElementById(toggle.getAttribute('aria-controls')).hidden = open;
    });
  }
  var count = 0;
  document.querySelectorAll('form.add-to-cart').forEach(function (form) {
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      count += Number(form.elements.quantity.value || 1);
      document.querySelector('.cart-count').textContent = count;
    });
  });
  window.addEventListener('load', function () {
    document.querySelectorAll('iframe[data-src]').forEach(function (frame) { frame.src = frame.dataset.src; });
  });
})();
"""


def site_css():
    return "\n".join(SITE_CSS_RULES) + "\n"


def inline_style_block():
    rules = rng.sample(SITE_CSS_RULES, rng.randint(8, 16))
    extra = [
        f".promo-{rng.randint(1, 99)} {{ background: #{rng.randrange(0x1000000):06x}; color: #fff; padding: {rng.randint(1, 40)}px; }}",
        f"#main > section + section {{ margin-top: {rng.randint(1, 5)}rem; }}",
        f"article:has(> img) p:first-of-type::first-letter {{ font-size: 3em; float: left; line-height: 1; }}",
        f".col-{rng.randint(1, 12)} {{ flex: 0 0 {rng.randint(5, 95)}%; max-width: {rng.randint(5, 95)}%; }}",
    ]
    return "<style>\n" + "\n".join(rules + extra) + "\n</style>"


def style_attribute():
    choices = [
        "color: #333; margin: 0 auto",
        "display:none",
        f"width: {rng.randint(10, 100)}%; float: left",
        f"background-color: rgb({rng.randint(0, 255)}, {rng.randint(0, 255)}, {rng.randint(0, 255)})",
        "font-size: 14px; line-height: 1.4; font-weight: bold",
        f"padding: {rng.randint(0, 20)}px {rng.randint(0, 20)}px; border: 1px solid #ccc",
        "text-align:center;",
        f"max-width: {rng.randint(200, 900)}px; margin-left: auto; margin-right: auto",
        "color: red; font-wieght: bold",
        f"--progress: {rng.randint(0, 100)}%; width: var(--progress)",
    ]
    return rng.choice(choices)


def head(title, kind, extra=""):
    description = sentence()
    lines = [
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        f"<title>{title}</title>",
        f'<meta name="description" content="{description}">',
        f'<meta name="author" content="{person()}">',
        '<meta name="robots" content="index, follow">',
        f'<meta property="og:title" content="{title}">',
        f'<meta property="og:type" content="{kind}">',
        '<meta property="og:image" content="https://www.example.com/images/share.jpg">',
        '<meta name="twitter:card" content="summary_large_image">',
        '<link rel="stylesheet" href="site.css">',
        '<link rel="stylesheet" href="print.css" media="print">',
        '<link rel="icon" href="/favicon.ico" sizes="any">',
        '<link rel="icon" href="/icon.svg" type="image/svg+xml">',
        '<link rel="canonical" href="https://www.example.com/' + slug(title) + '.html">',
        '<link rel="alternate" type="application/rss+xml" title="Feed" href="/feed.xml">',
        '<link rel="preconnect" href="https://cdn.example.net">',
        '<script src="app.js" defer></script>',
        '<script async src="https://stats.example.net/count.js" data-site="example"></script>',
        inline_style_block(),
        "<script>window.dataLayer = window.dataLayer || []; function track(e) { dataLayer.push({event: e, t: Date.now()}); }"
        " if (document.cookie.indexOf('consent=1') < 0 && 1 < 2) { track('no-consent'); }</script>",
        extra,
    ]
    return "<head>\n" + "\n".join(l for l in lines if l) + "\n</head>"


NAV_ITEMS = ["Home", "News", "Sport", "Business", "Culture", "Travel", "Food", "Shop", "Help", "Contact"]


def navigation(current):
    items = []
    for name in NAV_ITEMS:
        attrs = ' aria-current="page"' if name == current else ""
        sub = ""
        if rng.random() < 0.3:
            sub = "<ul>" + "".join(f'<li><a href="/{name.lower()}/{slug(w)}.html">{w}</a></li>'
                                   for w in (words(2) for _ in range(rng.randint(2, 5)))) + "</ul>"
        items.append(f'<li><a href="/{name.lower()}/"{attrs}>{name}</a>{sub}</li>')
    return (
        '<header class="site-header" role="banner">\n'
        '<a class="visually-hidden sr-only" href="#main">Skip to content</a>\n'
        '<a href="/" class="logo"><img src="images/logo.svg" alt="Example Times" width="160" height="40"></a>\n'
        '<button type="button" data-menu-toggle aria-expanded="false" aria-controls="menu" aria-label="Menu">'
        '<svg width="24" height="24" viewBox="0 0 24 24" aria-hidden="true" focusable="false"><path d="M3 6h18v2H3zm0 5h18v2H3zm0 5h18v2H3z"/></svg>'
        "</button>\n"
        f'<nav class="nav" id="menu" aria-label="Main">\n<ul>\n' + "\n".join(items) + "\n</ul>\n</nav>\n"
        '<form class="search" role="search" action="/search" method="get">'
        '<label for="q" class="visually-hidden">Search</label>'
        '<input type="search" id="q" name="q" placeholder="Search" autocomplete="off">'
        '<button class="btn" type="submit">Go</button></form>\n'
        "</header>"
    )


def footer():
    cols = []
    for heading in ("About us", "Services", "Follow"):
        links = "".join(f'<li><a href="/{slug(w)}/">{w}</a></li>' for w in (words(2) for _ in range(rng.randint(3, 6))))
        cols.append(f"<section><h2>{heading}</h2><ul>{links}</ul></section>")
    return (
        '<footer role="contentinfo">\n' + "\n".join(cols) +
        f'\n<address>Example Media Ltd, {rng.randint(1, 200)} {rng.choice(TOWNS)} Road, {rng.choice(TOWNS)}<br>'
        '<a href="mailto:desk@example.com">desk@example.com</a> &middot; <a href="tel:+441234567890">+44 1234 567890</a></address>\n'
        '<p><small>&copy; 2026 Example Media. All rights reserved. <a href="/privacy">Privacy</a> | <a href="/cookies">Cookies</a>'
        "</small></p>\n</footer>"
    )


def image(with_alt=True, lazy=True):
    w = rng.choice([320, 480, 640, 800, 1200])
    h = w * rng.choice([9, 3, 2]) // rng.choice([16, 4, 3])
    name = f"images/{slug(words(2))}-{rng.randint(1, 999)}.jpg"
    alt = f' alt="{words(rng.randint(3, 8))}"' if with_alt else ""
    extra = ' loading="lazy" decoding="async"' if lazy else ""
    if rng.random() < 0.3:
        return (f'<picture><source type="image/webp" srcset="{name[:-4]}.webp 1x, {name[:-4]}@2x.webp 2x">'
                f'<img src="{name}"{alt} width="{w}" height="{h}"{extra}></picture>')
    if rng.random() < 0.3:
        return (f'<img src="{name}" srcset="{name[:-4]}-480.jpg 480w, {name[:-4]}-960.jpg 960w" '
                f'sizes="(max-width: 600px) 480px, 960px"{alt} width="{w}" height="{h}"{extra}>')
    return f'<img src="{name}"{alt} width="{w}" height="{h}"{extra}>'


def news_item(i, with_errors):
    title = sentence(5, 10)[:-1]
    alt = not (with_errors and i % 7 == 3)
    ident = f"story-{i}" if not (with_errors and i % 9 == 4) else "story-1"
    byline = person()
    return (
        f'<article class="card" id="{ident}" itemscope itemtype="https://schema.org/NewsArticle">\n'
        f'<a href="/news/{slug(title)}-{i}.html">{image(alt)}</a>\n'
        f'<span class="badge">{rng.choice(["Live", "Exclusive", "Analysis", "Opinion", "Updated"])}</span>\n'
        f'<h3 itemprop="headline"><a href="/news/{slug(title)}-{i}.html">{title}</a></h3>\n'
        f'<p itemprop="description">{sentence(12, 25)}</p>\n'
        f'<p class="meta">By <span itemprop="author" itemscope itemtype="https://schema.org/Person">'
        f'<span itemprop="name">{byline}</span></span> &middot; <time itemprop="datePublished" datetime="{date()}">'
        f'{rng.randint(1, 23)} hours ago</time></p>\n'
        "</article>"
    )


def comment(i, depth=0):
    name = person()
    body = "".join(f"<p>{sentence()}</p>" for _ in range(rng.randint(1, 3)))
    replies = ""
    if depth < 2 and rng.random() < 0.35:
        replies = '<ol class="replies">' + "".join(comment(i * 10 + k, depth + 1) for k in range(rng.randint(1, 3))) + "</ol>"
    return (
        f'<li class="comment" id="comment-{i}" itemprop="comment" itemscope itemtype="https://schema.org/Comment">'
        f'<img class="avatar" src="avatars/{i % 40}.png" alt="" width="48" height="48">'
        f'<p class="who"><b itemprop="author">{name}</b> <time datetime="{date()}T{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}">'
        f'{rng.randint(1, 28)} March</time> <a href="#comment-{i}" aria-label="Link to this comment">#</a></p>'
        f'<div itemprop="text">{body}</div>'
        f'<button type="button" class="reply" aria-controls="reply-form" data-reply-to="{i}">Reply</button>{replies}</li>'
    )


def comment_form():
    return (
        '<form id="reply-form" class="comment-form" action="/comments" method="post" novalidate>\n'
        "<h3>Leave a comment</h3>\n"
        '<label for="c-name">Name</label><input id="c-name" name="name" required autocomplete="name" maxlength="80">\n'
        '<label for="c-mail">Email <span aria-hidden="true">*</span></label>'
        '<input id="c-mail" type="email" name="email" required autocomplete="email" aria-describedby="mail-note">\n'
        '<p id="mail-note" class="note">Your address is never published.</p>\n'
        '<label for="c-site">Website</label><input id="c-site" type="url" name="url" placeholder="https://">\n'
        '<label for="c-text">Comment</label><textarea id="c-text" name="text" rows="6" cols="40" required minlength="3"></textarea>\n'
        '<input type="checkbox" id="c-follow" name="follow" value="1"> <label for="c-follow">Tell me about replies</label>\n'
        '<input type="hidden" name="post" value="4711">\n'
        '<button class="btn" type="submit">Post comment</button>\n'
        "</form>"
    )


def code_block(language):
    lines = []
    if language == "python":
        for _ in range(rng.randint(6, 14)):
            name = rng.choice(WORDS)
            lines.append(rng.choice([
                f'<span class="k">def</span> <span class="n">{name}_{rng.choice(WORDS)}</span>(value, limit=<span class="mi">{rng.randint(1, 99)}</span>):',
                f'    <span class="k">return</span> [x <span class="k">for</span> x <span class="k">in</span> value <span class="k">if</span> x &lt; limit]',
                f'<span class="c"># {sentence()}</span>',
                f'{name} = <span class="s">&quot;{words(3)}&quot;</span>',
                f'<span class="k">if</span> {name} &gt;= <span class="mi">0</span> <span class="ow">and</span> not {name}:',
                f'    print(<span class="s">f&quot;{{{name}!r}} &amp; more&quot;</span>)',
            ]))
    elif language == "sql":
        for _ in range(rng.randint(4, 10)):
            lines.append(rng.choice([
                f'<span class="k">SELECT</span> {rng.choice(WORDS)}, count(*) <span class="k">FROM</span> {rng.choice(WORDS)}s',
                f'<span class="k">WHERE</span> price &gt; {rng.randint(1, 500)} <span class="k">AND</span> name &lt;&gt; <span class="s">\'{rng.choice(WORDS)}\'</span>',
                f'<span class="k">CREATE TABLE</span> {rng.choice(WORDS)} (id <span class="kt">serial</span> PRIMARY KEY, note <span class="kt">text</span>);',
                f'<span class="c">-- {sentence()}</span>',
            ]))
    else:
        for _ in range(rng.randint(4, 12)):
            lines.append(rng.choice([
                f'<span class="k">const</span> {rng.choice(WORDS)} = document.querySelector(<span class="s">\'.{rng.choice(WORDS)}\'</span>);',
                f'<span class="k">if</span> (a &amp;&amp; b &lt; {rng.randint(1, 9)}) {{ run(); }}',
                f'<span class="c">// {sentence()}</span>',
                f'fetch(<span class="s">`/api/{rng.choice(WORDS)}?page=${{n}}`</span>).then(r =&gt; r.json());',
            ]))
    return f'<pre class="highlight language-{language}"><code>' + "\n".join(lines) + "</code></pre>"


def doc_table(with_errors):
    cols = rng.randint(3, 6)
    head_cells = "".join(f'<th scope="col">{words(rng.randint(1, 2))}</th>' for _ in range(cols))
    rows = []
    for r in range(rng.randint(6, 18)):
        cells = [f'<th scope="row"><code>{rng.choice(WORDS)}_{r}</code></th>']
        for c in range(cols - 1):
            cells.append(rng.choice([
                f"<td>{words(rng.randint(1, 6))}</td>",
                f"<td><code>{rng.randint(0, 9999)}</code></td>",
                f'<td><a href="#{rng.choice(WORDS)}-{r}">{rng.choice(WORDS)}</a></td>',
                "<td>&ndash;</td>",
                f"<td>{words(2)}<br>{words(2)}</td>",
            ]))
        if with_errors and r == 4:
            cells.append('<td colspan="2">extra cell</td>')
        rows.append("<tr>" + "".join(cells) + "</tr>")
    caption = f"<caption>Table {rng.randint(1, 40)}. {sentence(4, 8)}</caption>"
    return (f'<table class="docutils">{caption}<thead><tr>{head_cells}</tr></thead>\n<tbody>\n' +
            "\n".join(rows) + "\n</tbody></table>")


def definition_list():
    items = []
    for _ in range(rng.randint(3, 8)):
        term = f"{rng.choice(WORDS)}_{rng.choice(WORDS)}"
        items.append(f'<dt id="opt-{term}"><code class="option">--{term}</code> <var>{rng.choice(WORDS).upper()}</var>'
                     f'<a class="headerlink" href="#opt-{term}" title="Permalink">&para;</a></dt>'
                     f"<dd><p>{paragraph(1, 3)}</p></dd>")
    return '<dl class="options">' + "".join(items) + "</dl>"


def product(i, with_errors):
    name = words(rng.randint(2, 4))
    price = rng.randint(199, 29999) / 100
    old = f"<del>&pound;{price * 1.2:.2f}</del>" if rng.random() < 0.3 else ""
    stock = rng.choice(["InStock", "OutOfStock", "PreOrder"])
    sizes = "".join(f'<option value="{s}"{" selected" if s == "M" else ""}>{s}</option>' for s in ("XS", "S", "M", "L", "XL"))
    qid = f"qty-{i}" if not (with_errors and i % 8 == 5) else "qty-1"
    return (
        f'<li class="card product" itemscope itemtype="https://schema.org/Product">\n'
        f'<a href="/shop/{slug(name)}-{i}.html">{image(not (with_errors and i % 6 == 2))}</a>\n'
        f'<h3 itemprop="name"><a href="/shop/{slug(name)}-{i}.html">{name}</a></h3>\n'
        f'<div itemprop="aggregateRating" itemscope itemtype="https://schema.org/AggregateRating" class="rating" '
        f'role="img" aria-label="Rated {rng.randint(1, 5)} out of 5"><meta itemprop="ratingValue" content="{rng.randint(1, 5)}">'
        f'<meta itemprop="reviewCount" content="{rng.randint(1, 400)}">&#9733;&#9733;&#9733;&#9734;&#9734;</div>\n'
        f'<p class="price" itemprop="offers" itemscope itemtype="https://schema.org/Offer">'
        f'<meta itemprop="priceCurrency" content="GBP"><span itemprop="price" content="{price:.2f}">&pound;{price:.2f}</span>{old}'
        f'<link itemprop="availability" href="https://schema.org/{stock}"></p>\n'
        f'<form class="add-to-cart" action="/cart/add" method="post">'
        f'<input type="hidden" name="sku" value="SKU{i:05d}">'
        f'<label for="size-{i}">Size</label><select id="size-{i}" name="size">{sizes}</select>'
        f'<label for="{qid}">Quantity</label><input id="{qid}" type="number" name="quantity" value="1" min="1" max="10" step="1">'
        f'<button class="btn" type="submit"{" disabled" if stock == "OutOfStock" else ""}>Add to basket</button></form>\n'
        "</li>"
    )


def filter_form():
    checks = "".join(
        f'<li><input type="checkbox" id="f-{w}" name="brand" value="{w}"><label for="f-{w}">{w.title()}</label></li>'
        for w in rng.sample(WORDS, 8))
    return (
        '<aside class="filters" aria-labelledby="filter-title"><h2 id="filter-title">Filter</h2>\n'
        '<form action="/shop" method="get">\n'
        f"<fieldset><legend>Brand</legend><ul>{checks}</ul></fieldset>\n"
        '<fieldset><legend>Price</legend><label for="min">From</label><input id="min" type="range" name="min" min="0" max="500" value="0">'
        '<label for="max">To</label><input id="max" type="range" name="max" min="0" max="500" value="500" list="marks">'
        '<datalist id="marks"><option value="0"><option value="100"><option value="250"><option value="500"></datalist></fieldset>\n'
        '<fieldset><legend>Sort by</legend>'
        '<input type="radio" id="s1" name="sort" value="price" checked><label for="s1">Price</label>'
        '<input type="radio" id="s2" name="sort" value="new"><label for="s2">Newest</label>'
        '<input type="radio" id="s3" name="sort" value="rating"><label for="s3">Rating</label></fieldset>\n'
        '<label for="colour">Colour</label><input id="colour" type="color" name="colour" value="#1a5fb4">\n'
        '<label for="when">Delivery by</label><input id="when" type="date" name="when" min="2026-01-01">\n'
        '<button class="btn" type="submit">Apply</button> <button type="reset">Clear</button>\n'
        "</form></aside>"
    )


def frame():
    return rng.choice([
        f'<iframe src="frames/frame-{rng.randint(1, 3)}.html" title="{words(3)}" width="560" height="315" loading="lazy"></iframe>',
        '<iframe width="560" height="315" src="https://video.example.net/embed/a1B2c3" title="Video player" frameborder="0" '
        'allow="accelerometer; autoplay; clipboard-write; encrypted-media; picture-in-picture" allowfullscreen></iframe>',
        '<iframe src="https://maps.example.org/embed?pb=1&amp;q=harbour" width="600" height="450" style="border:0;" '
        'allowfullscreen="" loading="lazy" referrerpolicy="no-referrer-when-downgrade" title="Map"></iframe>',
        '<iframe data-src="frames/frame-2.html" src="about:blank" title="Poll" sandbox="allow-scripts allow-forms"></iframe>',
    ])


def slips():
    """The mistakes authors make, in a form a browser forgives."""
    return rng.choice([
        f"<p>{sentence()}<p>{sentence()}",
        f"<p><b><i>{sentence()}</b></i></p>",
        f'<div class="box"><p>{sentence()}</div>',
        f'<p align="center"><font color="#ff0000" size="2">{sentence()}</font></p>',
        f"<center>{sentence()}</center>",
        f'<img src="images/spacer.gif" width="1" height="1" border="0">',
        f"<p>Fish &chips; {words(4)} &nbsp {words(3)} &copy 2026 &#xZZ; &#99999999;</p>",
        f'<a href="/page?a=1&b=2">{words(3)}</a>',
        f'<ul><li>{words(3)}<li>{words(4)}</ul>',
        f'<table width="100%" bgcolor="#eeeeee" cellpadding="4"><tr><td valign="top">{sentence()}</td></tr></table>',
        f"<p>{sentence()}</span></p>",
        f'<a href="#"><div class="card">{sentence()}</div></a>',
        f'<p id="dup">{sentence()}</p><p id="dup">{sentence()}</p>',
        f'<input type="text" name="q2"> <button onclick="track(\'x\')">{words(1)}</button>',
        f'<h4>{words(3)}</h4><h2>{words(3)}</h2>',
        f'<p style="{style_attribute()}">{sentence()}</p>',
        f"<marquee>{sentence()}</marquee>",
        f'<span><div>{sentence()}</div></span>',
    ])


def json_ld(kind, title):
    return (
        '<script type="application/ld+json">\n'
        f'{{"@context": "https://schema.org", "@type": "{kind}", "headline": "{title}", '
        f'"datePublished": "{date()}", "author": {{"@type": "Person", "name": "{person()}"}}, '
        '"publisher": {"@type": "Organization", "name": "Example Media", "logo": {"@type": "ImageObject", '
        '"url": "https://www.example.com/logo.png"}}}\n</script>'
    )


def ad_slot():
    return (f'<div class="ad" role="complementary" aria-label="Advertisement" data-slot="{rng.randint(1000, 9999)}">'
            '<script>(function(){ var s = document.createElement("script"); s.src = "https://ads.example.net/slot.js?'
            f'id={rng.randint(1, 99)}"; document.currentScript.parentNode.appendChild(s); }})();</script></div>')


def page(doctype, lang, title, kind, current, body, extra_head=""):
    return (f"{doctype}\n<html lang=\"{lang}\">\n" + head(title, kind, extra_head) + "\n<body>\n" + navigation(current) +
            '\n<main id="main">\n' + body + "\n</main>\n" + footer() + "\n</body>\n</html>\n")


HTML5 = "<!DOCTYPE html>"


def news_front(n, with_errors):
    parts = [f'<section class="hero" style="{style_attribute()}"><h1>{sentence(4, 8)[:-1]}</h1>'
             f"<p>{sentence(10, 20)}</p></section>"]
    for section in rng.sample(NAV_ITEMS[1:7], 4):
        items = "\n".join(news_item(n * 100 + k, with_errors) for k in range(rng.randint(6, 10)))
        parts.append(f'<section aria-labelledby="h-{section.lower()}"><h2 id="h-{section.lower()}">{section}</h2>'
                     f'\n<div class="grid">\n{items}\n</div></section>')
        if rng.random() < 0.6:
            parts.append(ad_slot())
        if with_errors:
            parts.append(slips())
    parts.append('<aside aria-label="Most read"><h2>Most read</h2><ol>' +
                 "".join(f'<li><a href="/news/{slug(s)}.html">{s}</a></li>' for s in (sentence(5, 9) for _ in range(10))) +
                 "</ol></aside>")
    parts.append(f"<section><h2>Video</h2>{frame()}</section>")
    parts.append(json_ld("NewsMediaOrganization", "Example Times"))
    return page(HTML5, "en-GB", "Example Times - News, sport and opinion", "website", "News", "\n".join(parts))


def blog_article(n, with_errors):
    title = sentence(5, 10)[:-1]
    toc = []
    body = []
    for s in range(rng.randint(5, 9)):
        heading = words(rng.randint(2, 5))
        ident = slug(heading) + f"-{s}"
        toc.append(f'<li><a href="#{ident}">{heading}</a></li>')
        body.append(f'<h2 id="{ident}">{heading}</h2>')
        for _ in range(rng.randint(2, 5)):
            body.append(rich_paragraph())
        if rng.random() < 0.5:
            body.append(f'<figure>{image(not with_errors or s % 3)}<figcaption>{sentence()}</figcaption></figure>')
        if rng.random() < 0.3:
            body.append(f"<blockquote cite=\"https://www.example.org/{slug(heading)}\"><p>{paragraph(1, 2)}</p>"
                        f"<footer>&mdash; <cite>{person()}</cite></footer></blockquote>")
        if rng.random() < 0.3:
            body.append("<ul>" + "".join(f"<li>{sentence()}</li>" for _ in range(rng.randint(3, 6))) + "</ul>")
        if with_errors and rng.random() < 0.5:
            body.append(slips())
    comments = "".join(comment(n * 1000 + i) for i in range(rng.randint(8, 16)))
    main = (
        f'<article itemscope itemtype="https://schema.org/BlogPosting">\n'
        f'<header><h1 itemprop="headline">{title}</h1><p class="meta">Posted by <a rel="author" href="/authors/{n}">{person()}</a> '
        f'on <time itemprop="datePublished" datetime="{date()}">{rng.randint(1, 28)} May 2026</time> in '
        f'<a href="/tag/{rng.choice(WORDS)}" rel="tag">{rng.choice(WORDS)}</a></p></header>\n'
        f'<nav class="toc" aria-label="Contents"><h2>Contents</h2><ol>{"".join(toc)}</ol></nav>\n'
        f'<div itemprop="articleBody" class="clearfix">\n' + "\n".join(body) + "\n</div>\n"
        '<p class="share">Share: <a href="https://social.example.com/share?u=https%3A%2F%2Fwww.example.com%2Fpost" '
        'target="_blank" rel="noopener noreferrer">Social</a> <a href="mailto:?subject=Look&amp;body=A%20post">Email</a></p>\n'
        f'<section id="comments" aria-labelledby="comments-title"><h2 id="comments-title">Comments</h2><ol class="comments">'
        f"{comments}</ol>\n{comment_form()}</section>\n"
        "</article>"
    )
    return page(HTML5, "en", title, "article", "Culture", main, json_ld("BlogPosting", title))


def shop_listing(n, with_errors):
    products = "\n".join(product(n * 100 + i, with_errors) for i in range(rng.randint(18, 30)))
    current = ' aria-current="page"'
    pages = "".join(f'<li><a href="/shop?page={p}"{current if p == 1 else ""}>{p}</a></li>' for p in range(1, 8))
    main = (
        f'<nav aria-label="Breadcrumb"><ol class="breadcrumb" itemscope itemtype="https://schema.org/BreadcrumbList">'
        f'<li itemprop="itemListElement" itemscope itemtype="https://schema.org/ListItem"><a itemprop="item" href="/">'
        f'<span itemprop="name">Home</span></a><meta itemprop="position" content="1"></li>'
        f'<li itemprop="itemListElement" itemscope itemtype="https://schema.org/ListItem"><a itemprop="item" href="/shop/">'
        f'<span itemprop="name">Shop</span></a><meta itemprop="position" content="2"></li></ol></nav>\n'
        f"<h1>{words(3)}</h1>\n{filter_form()}\n"
        f'<p role="status" aria-live="polite">Showing {rng.randint(18, 30)} of {rng.randint(100, 900)} items. '
        f'Basket: <span class="cart-count">0</span></p>\n'
        f'<ul class="grid products">\n{products}\n</ul>\n'
        f'<nav aria-label="Pages"><ul class="pagination">{pages}</ul></nav>\n'
        '<form class="newsletter" action="/subscribe" method="post"><label for="nl">Newsletter</label>'
        '<input id="nl" type="email" name="email" placeholder="you@example.com" required>'
        '<button class="btn">Subscribe</button></form>\n'
        + (slips() + slips() if with_errors else "")
    )
    return page(HTML5, "en-GB", f"{words(3)} | Example Shop", "website", "Shop", main)


def documentation(n, with_errors):
    sections = []
    toc = []
    for s in range(rng.randint(5, 8)):
        heading = words(rng.randint(2, 4))
        ident = f"sec-{n}-{s}"
        toc.append(f'<li><a class="reference internal" href="#{ident}">{s + 1}. {heading}</a></li>')
        parts = [f'<section id="{ident}"><h2>{s + 1}. {heading}<a class="headerlink" href="#{ident}" title="Link to this heading">&para;</a></h2>']
        for _ in range(rng.randint(2, 4)):
            parts.append(rich_paragraph())
        parts.append(code_block(rng.choice(["python", "sql", "js"])))
        if rng.random() < 0.7:
            parts.append(doc_table(with_errors and s == 1))
        if rng.random() < 0.5:
            parts.append(definition_list())
        if rng.random() < 0.4:
            parts.append(f'<div class="admonition note" role="note"><p class="admonition-title">Note</p><p>{sentence()}</p></div>')
        if with_errors and rng.random() < 0.4:
            parts.append(slips())
        parts.append("</section>")
        sections.append("\n".join(parts))
    sidebar = ('<nav class="sidebar" aria-label="Documentation"><h2>Contents</h2><ul>' +
               "".join(f'<li><a href="{slug(w)}.html">{w}</a></li>' for w in (words(2) for _ in range(20))) + "</ul></nav>")
    main = (sidebar + f'\n<div class="body" role="main"><h1>{words(3)}</h1>\n<nav class="toc"><ul>{"".join(toc)}</ul></nav>\n'
            + "\n".join(sections) +
            f'\n<div class="related" role="navigation" aria-label="Related"><a href="prev.html" rel="prev">&laquo; Previous</a> '
            '<a href="next.html" rel="next">Next &raquo;</a></div></div>')
    return page(HTML5, "en", f"{words(3)} &#8212; Example Manual 4.2", "website", "Help", main)


def help_centre(n, with_errors):
    faqs = []
    for i in range(rng.randint(14, 24)):
        q = sentence(5, 10)[:-1] + "?"
        faqs.append(f'<details id="faq-{i}"{" open" if i == 0 else ""}><summary>{q}</summary>{rich_paragraph()}'
                    f"{rich_paragraph() if rng.random() < 0.5 else ''}</details>")
    tabs = "".join(f'<button role="tab" id="tab-{t}" aria-selected="{"true" if t == 0 else "false"}" aria-controls="panel-{t}"'
                   f' tabindex="{0 if t == 0 else -1}">{words(2)}</button>' for t in range(4))
    panels = "".join(f'<div role="tabpanel" id="panel-{t}" aria-labelledby="tab-{t}"{" hidden" if t else ""}>{rich_paragraph()}</div>'
                     for t in range(4))
    contact = (
        '<form action="/help/contact" method="post" enctype="multipart/form-data" aria-labelledby="contact-h">'
        '<h2 id="contact-h">Contact us</h2>'
        '<label for="topic">Topic</label><select id="topic" name="topic" required><option value="">Choose one</option>'
        '<optgroup label="Orders"><option>Delivery</option><option>Returns</option></optgroup>'
        '<optgroup label="Account"><option>Password</option><option>Privacy</option></optgroup></select>'
        '<label for="order">Order number</label><input id="order" name="order" pattern="[A-Z]{2}[0-9]{6}" inputmode="numeric" '
        'title="Two letters and six digits">'
        '<label for="file">Attachment</label><input id="file" type="file" name="file" accept="image/*,.pdf" multiple>'
        '<label for="msg">Message</label><textarea id="msg" name="msg" rows="5" required></textarea>'
        '<label><input type="checkbox" name="copy" checked> Send me a copy</label>'
        '<button class="btn" type="submit">Send</button></form>'
    )
    main = (f"<h1>Help centre</h1><div role=\"tablist\" aria-label=\"Topics\">{tabs}</div>{panels}\n"
            + "\n".join(faqs) + "\n" + contact + (slips() if with_errors else "") +
            f'\n<dialog id="chat" aria-labelledby="chat-h"><h2 id="chat-h">Chat</h2><p>{sentence()}</p>'
            '<form method="dialog"><button>Close</button></form></dialog>')
    return page(HTML5, "en", "Help centre | Example", "website", "Help", main, json_ld("FAQPage", "Help"))


def event_page(n, with_errors):
    rows = "".join(
        f'<tr itemscope itemtype="https://schema.org/Event"><td><time itemprop="startDate" datetime="{date()}T{rng.randint(9, 21)}:00">'
        f'{rng.randint(1, 28)}/{rng.randint(1, 12)}</time></td><td itemprop="name">{words(3)}</td>'
        f'<td itemprop="location" itemscope itemtype="https://schema.org/Place"><span itemprop="name">{rng.choice(TOWNS)} Hall</span></td>'
        f'<td><a class="btn" href="/tickets/{i}">Tickets</a></td></tr>'
        for i in range(rng.randint(40, 60)))
    main = (
        f'<section class="hero"><h1>{words(3)} Festival 2026</h1><p>{sentence()}</p></section>\n'
        f'<div class="columns">{"".join(rich_paragraph() for _ in range(14))}</div>\n'
        '<table><caption>Programme</caption><thead><tr><th>Date</th><th>Event</th><th>Place</th><th><span class="visually-hidden">Tickets</span></th></tr></thead>'
        f"<tbody>{rows}</tbody></table>\n"
        f'<section><h2>How to get there</h2>{frame()}<p>{paragraph()}</p></section>\n'
        '<video controls width="640" height="360" poster="images/trailer.jpg" preload="none"><source src="media/trailer.webm" type="video/webm">'
        '<source src="media/trailer.mp4" type="video/mp4"><track kind="captions" src="media/trailer.vtt" srclang="en" label="English">'
        "Your browser cannot play this video.</video>\n"
        '<audio controls src="media/interview.mp3">An interview.</audio>\n'
        + (slips() + slips() if with_errors else "")
    )
    return page(HTML5, "en-GB", f"{words(3)} Festival", "website", "Culture", main)


def gallery(n, with_errors):
    figures = "".join(f'<figure>{image(not (with_errors and i % 5 == 1))}<figcaption>{words(rng.randint(2, 6))}</figcaption></figure>'
                      for i in range(rng.randint(40, 70)))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" role="img" aria-labelledby="svgt">'
           '<title id="svgt">Map of the walk</title><circle cx="60" cy="60" r="50" fill="none" stroke="#1a5fb4" stroke-width="4"/>'
           '<path d="M20 60 Q 60 10 100 60 T 180 60" fill="none" stroke="#e01b24"/><text x="60" y="65" text-anchor="middle">N</text></svg>')
    main = (f"<h1>{words(3)}</h1><p>{paragraph()}</p>{svg}\n<div class=\"grid gallery\">{figures}</div>\n"
            + "".join(rich_paragraph() for _ in range(4)) + (slips() if with_errors else ""))
    return page(HTML5, "en", f"Photos: {words(3)}", "website", "Travel", main)


def old_table_page(n):
    """An older page laid out with tables and presentational attributes, in HTML 4.01."""
    rows = []
    for i in range(rng.randint(70, 90)):
        rows.append(f'<tr bgcolor="{"#ffffff" if i % 2 else "#f0f0f0"}"><td width="20%" valign="top"><font face="Verdana" size="2">'
                    f'<b>{words(2)}</b></font></td><td><font face="Verdana" size="2">{sentence()} '
                    f'<a href="archive/{i}.htm" target="_blank">more&raquo;</a></font></td></tr>')
    body = (
        '<body bgcolor="#ffffff" text="#000000" link="#0000cc" vlink="#551a8b" marginwidth="0" marginheight="0">\n'
        '<table width="780" border="0" cellspacing="0" cellpadding="0" align="center">\n'
        f'<tr><td colspan="2"><img src="images/banner.gif" width="780" height="90" border="0" alt="{words(2)}"></td></tr>\n'
        '<tr><td width="160" valign="top" bgcolor="#003366"><table width="100%" cellpadding="4">' +
        "".join(f'<tr><td><a href="{slug(w)}.htm"><font color="#ffffff">{w}</font></a></td></tr>' for w in (words(2) for _ in range(12))) +
        '</table></td>\n<td valign="top"><h1><font color="#003366">' + words(3) + "</font></h1>\n<center><table border=\"1\" cellpadding=\"3\">" +
        "\n".join(rows) + "</table></center>\n" +
        "".join(f"<p>{paragraph()}</p>" for _ in range(12)) +
        f"<p>{slips()} {slips()}</p>\n"
        '<form name="search" action="/cgi-bin/search.pl"><input type="text" name="q" size="20"> <input type="submit" value="Search"></form>\n'
        "</td></tr>\n</table>\n"
        "<script language=\"JavaScript\" type=\"text/javascript\">\n<!--\ndocument.write('<p>Last updated ' + document.lastModified + '</p>');\n//-->\n</script>\n"
        "</body>"
    )
    return ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">\n'
            '<html>\n<head>\n<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">\n'
            f"<title>{words(3)} - Archive</title>\n<meta name=\"keywords\" content=\"{', '.join(rng.sample(WORDS, 8))}\">\n"
            '<link rel="stylesheet" type="text/css" href="site.css">\n'
            '<style type="text/css">\n<!--\nbody, td { font-family: Verdana, Arial; font-size: 12px; }\n.small { font-size: 10px }\n-->\n</style>\n'
            "</head>\n" + body + "\n</html>\n")


def xhtml_page(n):
    body = "\n".join(f"<h2 id=\"x{i}\">{words(3)}</h2>\n" + rich_paragraph().replace("<br>", "<br />") +
                     f'\n<p><img src="images/p{i}.png" alt="{words(3)}" width="200" height="100" /></p>' for i in range(40))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">\n'
            '<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="en" lang="en">\n<head>\n'
            '<meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />\n'
            f"<title>{words(3)}</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"site.css\" />\n"
            '<script type="text/javascript" src="app.js"></script>\n</head>\n<body>\n'
            f'<div id="page"><ul id="nav">' + "".join(f'<li><a href="{w}.html">{w}</a></li>' for w in rng.sample(WORDS, 8)) +
            "</ul>\n" + body + "\n" + comment_form().replace('novalidate', 'class="f"').replace(' required', ' required="required"')
            .replace(' checked', ' checked="checked"').replace('<input type="hidden" name="post" value="4711">', '<div><input type="hidden" name="post" value="4711" /></div>')
            + "\n</div>\n</body>\n</html>\n")


def manual_page(n):
    """A chapter of a generated manual in XHTML 1.0 Transitional: navigation tables above and below the text (their
    links carry the same access keys twice), layout attributes on tables and cells, and sections of text, program
    listings, tables and term lists."""
    def nav(place):
        cells = "".join(f'<td width="20%" align="{align}"><a accesskey="{key}" href="{w}.html" title="{words(3)}">{w.title()}</a></td>'
                        for key, align, w in zip("pun", ("left", "center", "right"), rng.sample(WORDS, 3)))
        return (f'<div class="nav{place}"><table width="100%" summary="Navigation {place}"><tr><th colspan="3" align="center">'
                f'{n}.{rng.randint(1, 30)}. <code class="literal">{rng.choice(WORDS)}</code></th></tr><tr>{cells}</tr></table><hr /></div>')
    sections = []
    for s in range(rng.randint(6, 9)):
        ident = f"manual-{n}-{s}"
        parts = [f'<div class="sect1" id="{ident}"><div class="titlepage"><h2 class="title" style="clear: both">'
                 f'<a id="{ident}-t"></a>{n}.{s + 1}. {words(rng.randint(2, 4))}</h2></div>']
        for _ in range(rng.randint(2, 4)):
            parts.append(rich_paragraph().replace("<br>", "<br />"))
            parts.append(f'<p>{sentence()} See <acronym class="acronym">{rng.choice(WORDS).upper()}</acronym> and '
                         f'<span class="emphasis"><em>{words(2, False)}</em></span>.</p>')
        parts.append('<pre class="programlisting">' + "\n".join(words(rng.randint(3, 7), False) + ";" for _ in range(rng.randint(3, 8))) + "</pre>")
        rows = "".join(f'<tr><td align="left"><code class="structfield">{rng.choice(WORDS)}</code></td><td>{sentence()}</td></tr>'
                       for _ in range(rng.randint(3, 7)))
        parts.append(f'<div class="table"><table class="table" summary="{words(3)}" border="1"><colgroup><col /><col /></colgroup>'
                     f'<thead><tr><th>{words(1)}</th><th>{words(1)}</th></tr></thead><tbody>{rows}</tbody></table></div>')
        terms = "".join(f'<dt><span class="term">{words(2)}</span></dt><dd><p>{sentence()}</p></dd>' for _ in range(rng.randint(2, 5)))
        parts.append(f'<div class="variablelist"><dl class="variablelist">{terms}</dl></div></div>')
        sections.append("".join(parts))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n'
            '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">'
            '<html xmlns="http://www.w3.org/1999/xhtml"><head><meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />'
            f'<title>{n}. {words(3)}</title><link rel="stylesheet" type="text/css" href="site.css" />'
            '<link rev="made" href="mailto:docs@example.org" /><link rel="prev" href="docs-reference.html" title="Reference" />'
            f'</head><body id="docContent" class="container">{nav("header")}<div class="chapter" id="chapter-{n}">'
            + "\n".join(sections) + f'</div>{nav("footer")}</body></html>\n')


def frame_page(i):
    return (f"{HTML5}\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Frame {i}</title></head>\n"
            f"<body><p>{paragraph()}</p><p><a href=\"../news-front.html\" target=\"_top\">Back</a></p></body></html>\n")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-pages.py FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    pages = [
        ("news-front.html", news_front(1, True)),
        ("news-local.html", news_front(2, False)),
        ("blog-garden.html", blog_article(3, True)),
        ("blog-trains.html", blog_article(4, False)),
        ("blog-recipes.html", blog_article(5, True)),
        ("shop-shoes.html", shop_listing(6, True)),
        ("shop-kitchen.html", shop_listing(7, False)),
        ("docs-install.html", documentation(8, False)),
        ("docs-reference.html", documentation(9, True)),
        ("docs-tutorial.html", documentation(10, False)),
        ("help.html", help_centre(11, True)),
        ("festival.html", event_page(12, True)),
        ("gallery.html", gallery(13, True)),
        ("archive.html", old_table_page(14)),
        ("xhtml-notes.html", xhtml_page(15)),
        ("manual-chapter.html", manual_page(16)),
    ]
    for name, text in pages:
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    os.makedirs(os.path.join(folder, "frames"), exist_ok=True)
    for i in range(1, 4):
        with open(os.path.join(folder, "frames", f"frame-{i}.html"), "w", encoding="utf-8", newline="\n") as out:
            out.write(frame_page(i))
    with open(os.path.join(folder, "site.css"), "w", encoding="utf-8", newline="\n") as out:
        out.write(site_css())
    with open(os.path.join(folder, "print.css"), "w", encoding="utf-8", newline="\n") as out:
        out.write("@page { margin: 2cm; }\nbody { font: 11pt/1.4 Georgia, serif; }\nnav, .ad { display: none; }\n")
    with open(os.path.join(folder, "app.js"), "w", encoding="utf-8", newline="\n") as out:
        out.write(APP_JS)


if __name__ == "__main__":
    main()
