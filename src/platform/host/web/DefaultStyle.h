#pragma once

namespace vyx {

/// How HTML looks before a page says anything.
constexpr const char* DEFAULT_PAGE_STYLE = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, address, center, form, fieldset,
article, aside, details, summary, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, base, link, meta, style, script, template, select, textarea, svg, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
p, pre, ul, ol, dl, h4, h5, h6 { margin: 1em 0 }
blockquote, figure { margin: 1em 32px }
dd { margin-left: 32px }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
pre { white-space: pre-wrap }
center, th, caption { text-align: center }
a[href] { color: #1a4fc4; text-decoration: underline }
hr { margin: 0.5em 0; border-top: 1px solid #999 }
br { display: inline-block }
img { display: inline-block; max-width: 100% }
ul, ol { padding-left: 32px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

}  // namespace vyx
