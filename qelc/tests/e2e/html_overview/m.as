	processor	Q14A
	global	_m_byte
	psect	text,class=CODE,delta=2
_m_byte:
	return
	end
