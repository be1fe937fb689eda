{
  '%comic.hint': 'Touch the page to read on',
  '%comic.skip': 'Skip',
  '%talk.skip.message': 'Skip the rest of this story?',
}
