// What a dialog says before any master data has been read: the message dialog's buttons and the connection errors.
import '../../texts/popups.jsonnet'
