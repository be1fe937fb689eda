local links = {
  // Pages of the package. An address with a scheme would be fetched.
  'url.tos': 'rsrc/html/terms.html',
  'url.info': 'rsrc/html/information.html',
  // The sample game is in no store.
  'url.appstore': 'https://store.example/ios/vyx',
  'url.googleplay': 'https://store.example/android/vyx',
};

{ dict: { others: links } }
