// The links of the options menu and of the system mails. Pages of the package have no scheme.
{
  dict: {
    others: {
      'url.help': 'rsrc/html/help.html',
      'url.contact': 'rsrc/html/contact.html?card=%1',
      'url.twitter': 'https://social.example/share?text=%1',
      'url.twitter.menu': 'https://social.example/vyx',
      'url.facebook': 'https://pages.example/vyx',
    },
  },
}
